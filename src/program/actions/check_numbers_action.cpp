#include "program/actions/check_numbers_action.h"

#include <sstream>

#include "check/catch_law.h"
#include "check/check_html.h"
#include "check/check_report.h"
#include "report/chance_report.h"

namespace program::actions {
namespace {

// Why a ticket is none of the store's game: more numbers than the game draws, or a number past
// its pool; empty when every ticket is one. The tickets' own reading knows no game, and words a
// number past every game's pool as this does.
std::string TicketsOutsideGame(const std::vector<check::Ticket>& tickets,
                               const std::string& tickets_file, const data::Game& game) {
  for (const check::Ticket& ticket : tickets) {
    const std::string where =
        ticket.line > 0 ? " (line " + std::to_string(ticket.line) + " of the tickets)" : "";
    const auto spots = static_cast<int>(ticket.numbers.size());
    if (spots > check::MaxSpots(game)) {
      return std::to_string(spots) + " numbers" + where + ": a ticket of the game " + game.name +
             " holds 1 to " + std::to_string(check::MaxSpots(game));
    }
    for (const int number : ticket.numbers) {
      if (number <= game.pool) continue;
      const std::string what = std::to_string(number) +
                               " is not a number of the game: numbers run from 1 to " +
                               std::to_string(game.pool);
      if (ticket.line == 0) return "the numbers on the command line: " + what;
      std::string in_file = "the tickets file " + tickets_file;
      in_file += ", line " + std::to_string(ticket.line) + ": ";
      in_file += what;
      in_file += " (the line is \"" + ticket.text + "\")";
      return in_file;
    }
  }
  return {};
}

}  // namespace

CheckNumbersRequest TicketPageRequest(const std::vector<int>& numbers) {
  CheckNumbersRequest request;
  request.tickets.push_back(check::Ticket{.numbers = numbers,
                                          .first_day = std::nullopt,
                                          .draws = std::nullopt,
                                          .stake = std::nullopt,
                                          .line = 0,
                                          .text = ""});
  request.page.wanted = true;
  return request;
}

Outcome RunCheckNumbers(const CheckNumbersRequest& request, const ActionStore& store) {
  const data::DrawStore& draws_store = *store.draws;
  if (std::string why =
          TicketsOutsideGame(request.tickets, request.tickets_file, draws_store.game());
      !why.empty()) {
    return Refused(why);
  }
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
  if (request.document != nullptr) {
    std::ostringstream document;
    request.document(report, document);
    outcome.document = document.str();
  }
  outcome.done = true;
  return outcome;
}

}  // namespace program::actions
