/*
 * Runs one request on the tickets kept beside a store file: it either reports on the ledger or
 * makes one change and answers with a single line. RunTickets picks the branch, and every helper
 * ends in an Outcome that is refused with a reason or done with its text. Listing and adding work
 * on the draws, while removing and keeping a pay table need only the game taken from them. A new
 * ticket must fit the pay table already kept, and a new pay table must fit the tickets already
 * kept.
 */
#include "program/actions/tickets_action.h"

#include <sstream>

#include "check/check_words.h"
#include "check/ticket.h"
#include "data/calendar.h"
#include "pages/chance_words.h"
#include "tickets/ledger_files.h"
#include "tickets/ledger_format.h"
#include "tickets/ledger_html.h"
#include "tickets/ledger_json.h"
#include "tickets/ledger_words.h"
#include "tickets/store_ledger.h"

namespace program::actions {
namespace {

namespace fs = std::filesystem;

Outcome Done(std::string line) {
  Outcome outcome;
  outcome.done = true;
  outcome.summary.push_back(std::move(line));
  return outcome;
}

Outcome List(const TicketsRequest& request, const data::DrawStore& draws, const fs::path& store) {
  std::string problem;
  const std::optional<tickets::LedgerOnDisk> ledger =
      tickets::ReadLedger(store, draws.game(), &problem);
  if (!ledger) return Refused(problem);
  // The kept table is tested again on each listing, against the tickets and the game, because the
  // report is built with it. The first problem found is the one told.
  if (ledger->pays) {
    problem = tickets::UnpricedTicket(ledger->ledger, *ledger->pays);
    if (problem.empty()) problem = check::BonusRowsProblem(*ledger->pays, draws.game());
    if (!problem.empty()) {
      return Refused("the kept pay table " + tickets::PaysFileOf(store).string() + ": " + problem);
    }
  }
  // Stays empty when neither day is given; a single day is enough to have SelectDraws work out a
  // range or refuse it.
  std::optional<data::DrawRange> span;
  if (request.span.from_day || request.span.to_day) {
    span = data::SelectDraws(data::DaysOfDraws(draws), request.span, &problem);
    if (!span) return Refused(problem);
  }
  const tickets::LedgerReport report = tickets::ReportOnStore(draws, *ledger, span);
  Outcome outcome;
  // The page is kept before the text is made, so a page that cannot be kept refuses the whole
  // request and no document goes out.
  if (request.page.wanted) {
    std::ostringstream page;
    tickets::WriteLedgerHtml(report, page);
    if (!KeepPage(page.str(), request.page, &outcome, &problem)) return Refused(problem);
  }
  std::ostringstream text;
  if (request.document == DocumentForm::kJson) {
    text << tickets::LedgerJson(report).dump(2) << "\n";
  } else if (request.document == DocumentForm::kText) {
    // Only the text form looks at `paid`; the JSON document is the same with or without it.
    if (request.paid) {
      tickets::WritePaidText(report, text);
    } else {
      tickets::WriteLedgerText(report, text);
    }
  }
  outcome.document = text.str();
  outcome.done = true;
  return outcome;
}

Outcome Add(const TicketsRequest& request, const data::DrawStore& draws, const fs::path& store) {
  std::string problem = check::NumbersOutsideGame(request.numbers, draws.game());
  if (!problem.empty()) return Refused("the numbers: " + problem);
  const std::optional<tickets::LedgerOnDisk> kept =
      tickets::ReadLedger(store, draws.game(), &problem);
  if (!kept) return Refused(problem);
  const int spots = static_cast<int>(request.numbers.size());
  // With no table kept, any count of numbers goes in. With one, a ticket of 5 numbers is turned
  // away here, before the ledger is touched, if the table does not pay on 5.
  if (kept->pays && !kept->pays->Pays(spots)) {
    return Refused("the kept pay table has no row for tickets of " + std::to_string(spots) +
                   " numbers: give one that has with tickets pays FILE");
  }
  tickets::LedgerTicket ticket{.id = 0,
                               .numbers = request.numbers,
                               .first_day = request.first_day.value_or(tickets::NextDrawDay(draws)),
                               .bought = request.draws,
                               .stake = request.stake};
  // Filled in by the callback, since the ledger gives out the id; it means something only once
  // ChangeLedger has succeeded.
  int id = 0;
  const bool added = tickets::ChangeLedger(
      store, draws.game(),
      [&](tickets::Ledger& ledger, std::string*) {
        id = ledger.Add(ticket);
        return true;
      },
      &problem);
  if (!added) return Refused(problem);
  return Done("Ticket " + std::to_string(id) + ": " + check::NumbersText(ticket.numbers) +
              ", from " + data::PlainDateText(ticket.first_day) + " for " +
              report::DrawsText(ticket.bought) + " at " + tickets::StakeText(ticket.stake) +
              " a draw.");
}

Outcome Remove(int id, const data::Game& game, const fs::path& store) {
  std::string numbers;
  std::string problem;
  const bool removed = tickets::ChangeLedger(
      store, game,
      [&](tickets::Ledger& ledger, std::string* refused) {
        const tickets::LedgerTicket* ticket = ledger.Find(id);
        if (ticket == nullptr) {
          *refused = "no ticket has the id " + std::to_string(id) + "; tickets lists them";
          return false;
        }
        // Put into words before the removal, because `ticket` points at the very entry that is
        // about to go.
        numbers = check::NumbersText(ticket->numbers);
        return ledger.Remove(id);
      },
      &problem);
  if (!removed) return Refused(problem);
  return Done("Removed ticket " + std::to_string(id) + " (" + numbers + ").");
}

Outcome KeepPays(const TicketsRequest& request, const data::Game& game, const fs::path& store) {
  std::string problem;
  const std::optional<check::PayTable> table = check::PayTable::Read(request.pays_text, &problem);
  const std::string name = "the pay table " + request.pays_name;
  if (!table) return Refused(name + (problem.rfind("line ", 0) == 0 ? ", " : ": ") + problem);
  const std::optional<tickets::LedgerOnDisk> ledger = tickets::ReadLedger(store, game, &problem);
  if (!ledger) return Refused(problem);
  problem = tickets::UnpricedTicket(ledger->ledger, *table);
  if (!problem.empty()) return Refused(name + ": " + problem);
  problem = check::BonusRowsProblem(*table, game);
  if (!problem.empty()) return Refused(name + ", " + problem);
  // The text as given is handed on; the parsed table served only for the checks above.
  if (!tickets::KeepPayTable(store, request.pays_text, &problem)) return Refused(problem);
  return Done("The pay table of " + request.pays_name + " is kept as " +
              tickets::PaysFileOf(store).string() + ".");
}

}  // namespace

// The draws must be set whenever there is a store file: each branch dereferences them, even the
// removal, which wants just the game.
Outcome RunTickets(const TicketsRequest& request, const ActionStore& store) {
  if (!store.place.file) return Refused("This run keeps no store file, so it keeps no tickets.");
  const fs::path& file = *store.place.file;
  switch (request.change) {
    case TicketsRequest::Change::kAdd:
      return Add(request, *store.draws, file);
    case TicketsRequest::Change::kRemove:
      return Remove(request.id, store.draws->game(), file);
    case TicketsRequest::Change::kPays:
      return KeepPays(request, store.draws->game(), file);
    // No change asked for means the list. With a case for each value and no default, a compiler
    // that warns of unhandled values can point here when one is added.
    case TicketsRequest::Change::kNone:
      break;
  }
  return List(request, *store.draws, file);
}

}  // namespace program::actions
