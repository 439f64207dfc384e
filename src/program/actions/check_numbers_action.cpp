#include "program/actions/check_numbers_action.h"

#include <sstream>

#include "check/check_html.h"
#include "check/check_json.h"
#include "check/check_report.h"
#include "check/check_text.h"
#include "report/chance_report.h"

namespace program::actions {

CheckNumbersRequest TicketPageRequest(const std::vector<int>& numbers) {
  CheckNumbersRequest request;
  request.tickets.push_back(check::Ticket{.numbers = numbers,
                                          .first_day = std::nullopt,
                                          .draws = std::nullopt,
                                          .stake = std::nullopt,
                                          .line = 0});
  request.document = DocumentForm::kNone;
  request.page.wanted = true;
  return request;
}

Outcome RunCheckNumbers(const CheckNumbersRequest& request, const ActionStore& store) {
  const data::DrawStore& draws_store = *store.draws;
  const std::vector<data::Draw> draws = report::DrawsOf(draws_store);
  std::vector<int> days;
  days.reserve(draws.size());
  for (int draw = 0; draw < draws_store.total_draws(); ++draw) {
    days.push_back(draws_store.DayOfDraw(draw));
  }
  std::string error;
  const std::optional<check::DrawRange> range = check::SelectDraws(days, request.span, &error);
  if (!range) return Refused(error);
  const check::CheckReport report =
      check::BuildCheckReport(check::CheckRequest{.game = store.draws->game(),
                                                  .draws = draws,
                                                  .days = days,
                                                  .span = range,
                                                  .tickets = request.tickets,
                                                  .pays = request.pays,
                                                  .stake = request.stake});
  Outcome outcome;
  if (request.page.wanted) {
    std::ostringstream page;
    check::WriteCheckHtml(report, page);
    if (!KeepPage(page.str(), request.page, &outcome, &error)) return Refused(error);
  }
  if (request.document == DocumentForm::kJson)
    outcome.document = check::CheckJson(report).dump(2) + "\n";
  if (request.document == DocumentForm::kText) {
    std::ostringstream text;
    check::WriteCheckText(report, text);
    outcome.document = text.str();
  }
  outcome.done = true;
  return outcome;
}

}  // namespace program::actions
