/*
 * Checks a player's tickets against the store's draws. Everything that can refuse the request
 * without the history comes first: the tickets' numbers against the game, then the given pay
 * table's bonus rows. The draws, their days and their bonuses are then laid out side by side, the
 * span is resolved to a range, and a kept pay table is read when none was given. One report is
 * built from all of it, and the page and the document are both written from that report.
 */
#include "program/actions/check_numbers_action.h"

#include <sstream>

#include "check/catch_law.h"
#include "check/check_html.h"
#include "check/check_report.h"
#include "check/ticket.h"
#include "report/chance_report.h"
#include "tickets/ledger_files.h"

namespace program::actions {
namespace {

// Why a ticket is none of the store's game, or an empty text when every ticket is one. The
// tickets' own reading knows no game.
std::string TicketsOutsideGame(const std::vector<check::Ticket>& tickets,
                               const std::string& tickets_file, const data::Game& game) {
  // Stops at the first ticket that does not fit, so a refusal names one ticket even when several
  // are wrong.
  for (const check::Ticket& ticket : tickets) {
    const std::string what = check::NumbersOutsideGame(ticket.numbers, game);
    if (what.empty()) continue;
    // A ticket read from a file carries its line number; 0 means it has none, and the message then
    // names no file.
    if (ticket.line == 0) return "the numbers on the command line: " + what;
    std::string in_file = "the tickets file " + tickets_file;
    in_file += ", line " + std::to_string(ticket.line) + ": ";
    in_file += what;
    in_file += " (the line is \"" + ticket.text + "\")";
    return in_file;
  }
  return {};
}

}  // namespace

CheckNumbersRequest TicketPageRequest(const TicketsToCheck& choices) {
  CheckNumbersRequest request;
  for (const std::vector<int>& numbers : choices.tickets) {
    request.tickets.push_back(check::Ticket{.numbers = numbers,
                                            .first_day = std::nullopt,
                                            .draws = std::nullopt,
                                            .stake = std::nullopt,
                                            .line = 0,
                                            .text = ""});
  }
  request.kept_pays = true;
  request.stake = choices.stake;
  request.span = choices.span;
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
  if (request.pays) {
    if (std::string why = check::BonusRowsProblem(*request.pays, draws_store.game());
        !why.empty()) {
      return Refused("the pay table " + request.pays_file + ", " + why);
    }
  }
  // The three lists share one index: entry 5 of `days` and of `bonus` belongs to draw 5 of the
  // store, so they must be filled in the same order.
  const std::vector<data::Draw> draws = report::DrawsOf(draws_store);
  std::vector<int> days;
  std::vector<data::Bonus> bonus;
  days.reserve(draws.size());
  bonus.reserve(draws.size());
  for (int draw = 0; draw < draws_store.total_draws(); ++draw) {
    days.push_back(draws_store.DayOfDraw(draw));
    bonus.push_back(draws_store.BonusOf(draw));
  }
  std::string error;
  // The range only marks the chosen part; the report still receives the whole lists.
  const std::optional<data::DrawRange> range = data::SelectDraws(days, request.span, &error);
  if (!range) return Refused(error);
  std::optional<check::PayTable> pays = request.pays;
  // A table given with the request wins over the kept one, which is not even read then.
  if (!pays && request.kept_pays && store.place.file) {
    pays = tickets::ReadKeptPayTable(*store.place.file, &error);
    // The error text is tested, not `pays`: a store with no kept table is no failure, and its
    // tickets are checked without prices.
    if (!error.empty()) return Refused(error);
    // A given table is expected to price every ticket already; the kept one was saved apart from
    // these tickets, so it is tested here. The second test runs only when the first found nothing,
    // which keeps the first message.
    if (pays) error = check::UnpricedTicket(request.tickets, *pays);
    if (pays && error.empty()) error = check::BonusRowsProblem(*pays, draws_store.game());
    if (!error.empty()) {
      return Refused("the pay table kept with your tickets, " +
                     tickets::PaysFileOf(*store.place.file).string() + ": " + error);
    }
  }
  const check::CheckReport report =
      check::BuildCheckReport(check::CheckRequest{.game = store.draws->game(),
                                                  .draws = draws,
                                                  .days = days,
                                                  .bonus = bonus,
                                                  .span = range,
                                                  .tickets = request.tickets,
                                                  .pays = pays,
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
