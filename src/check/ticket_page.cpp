/*
 * Reads every draw of the store and its day offset into two parallel vectors, puts them in a
 * request with a single ticket and returns the report's HTML as a string.
 */
#include "check/ticket_page.h"

#include <sstream>

#include "check/check_html.h"
#include "check/check_report.h"

namespace check {

std::string TicketPage(const data::DrawStore& store, const std::vector<int>& numbers) {
  std::vector<data::Draw> draws;
  std::vector<int> days;
  draws.reserve(static_cast<std::size_t>(store.total_draws()));
  days.reserve(static_cast<std::size_t>(store.total_draws()));
  for (int draw = 0; draw < store.total_draws(); ++draw) {
    draws.push_back(store.ArchiveRow(draw));
    days.push_back(store.DayOfDraw(draw));
  }
  CheckRequest request;
  request.draws = draws;
  request.days = days;
  // CheckTicket takes a missing first day and count as the whole span, and a missing stake as the
  // one passed to it.
  request.tickets.push_back(Ticket{.numbers = numbers,
                                   .first_day = std::nullopt,
                                   .draws = std::nullopt,
                                   .stake = std::nullopt,
                                   .line = 0});
  std::ostringstream page;
  WriteCheckHtml(BuildCheckReport(request), page);
  return page.str();
}

}  // namespace check
