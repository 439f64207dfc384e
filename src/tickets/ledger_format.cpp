/*
 * Turns a ledger into the text of the tickets file and back. Reading restores one line after
 * another into a fresh Ledger and stops at the first bad line, so the caller gets the whole ledger
 * or none of it. Writing builds the text from the ledger alone, so comments a player put into the
 * file do not survive the next change.
 */
#include "tickets/ledger_format.h"

#include <cstdio>

#include "check/check_words.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "data/iso_date.h"
#include "data/quoted_text.h"

namespace tickets {
namespace {

using data::Quoted;

constexpr std::string_view kNextId = "next id:";

// "ID: NUMBERS; FIRST-DAY; DRAWS; STAKE" with every field given; an empty text when it reads.
std::string TicketLineProblem(std::string_view line, const data::Game& game, LedgerTicket* ticket) {
  // The first colon ends the id: "3: 8 19 33; 2026-12-05; 10; 0.5" gives id 3 and leaves the rest
  // to ReadTicketLine.
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    return "a ticket line is ID: NUMBERS; FIRST-DAY; DRAWS; STAKE, such as "
           "1: 3 17 22 45 60; 2026-12-03; 1; 1";
  }
  const std::string_view id_text = check::Trimmed(line.substr(0, colon));
  if (!check::ReadWhole(id_text, &ticket->id) || ticket->id < 1) {
    return "the id " + Quoted(id_text) + " is not a whole number from 1";
  }
  std::string problem;
  const std::optional<check::Ticket> read =
      check::ReadTicketLine(check::Trimmed(line.substr(colon + 1)), &problem);
  if (!read) return problem;
  problem = check::NumbersOutsideGame(read->numbers, game);
  if (!problem.empty()) return problem;
  // ReadTicketLine may leave these three empty, but the ledger has no default to put in their
  // place.
  if (!read->first_day || !read->draws || !read->stake) {
    return "ticket " + std::to_string(ticket->id) +
           " needs its first day, its count of draws and its stake after its numbers";
  }
  ticket->numbers = read->numbers;
  ticket->first_day = *read->first_day;
  ticket->bought = *read->draws;
  ticket->stake = *read->stake;
  return {};
}

}  // namespace

std::string StakeText(double stake) {
  char text[32];
  // Fifteen significant digits drop trailing zeros and the binary tail of a double, so 1.0 becomes
  // "1" and 0.1 stays "0.1". The longest such text still fits the buffer.
  std::snprintf(text, sizeof text, "%.15g", stake);
  return text;
}

std::string LedgerText(const Ledger& ledger) {
  std::string text =
      "# Your tickets, one a line: ID: NUMBERS; FIRST-DAY; DRAWS; STAKE\n"
      "# The id after \"next id\" is the next ticket's: ids are never given twice.\n";
  text += std::string(kNextId) + " " + std::to_string(ledger.next_id()) + "\n";
  for (const LedgerTicket& ticket : ledger.tickets()) {
    text += std::to_string(ticket.id) + ": " + check::NumbersText(ticket.numbers) + "; " +
            exchange::IsoDateOfOffset(ticket.first_day) + "; " + std::to_string(ticket.bought) +
            "; " + StakeText(ticket.stake) + "\n";
  }
  return text;
}

std::optional<Ledger> ReadLedgerText(std::string_view text, const data::Game& game,
                                     std::string* problem) {
  Ledger ledger;
  // Held apart until every line is read, since Restore raises the ledger's own counter as it goes.
  // With tickets 1 and 3 kept, "next id: 2" still ends at 4, while "next id: 9" gives 9.
  int next_id = 1;
  int line_number = 0;
  for (std::string_view line : check::Lines(text)) {
    // Counted before blank and # lines are skipped, so the number matches what an editor shows.
    ++line_number;
    line = check::Trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    std::string line_problem;
    // This line has a colon too, so it must be picked out before the ticket reader takes "next id"
    // for a bad id.
    if (line.starts_with(kNextId)) {
      const std::string_view id_text = check::Trimmed(line.substr(kNextId.size()));
      if (!check::ReadWhole(id_text, &next_id) || next_id < 1) {
        line_problem = "the next id " + Quoted(id_text) + " is not a whole number from 1";
      }
    } else {
      LedgerTicket ticket;
      line_problem = TicketLineProblem(line, game, &ticket);
      // Restore does not look for duplicates, so the test has to come before it.
      if (line_problem.empty() && ledger.Find(ticket.id) != nullptr) {
        line_problem = "the id " + std::to_string(ticket.id) + " is given twice";
      }
      if (line_problem.empty()) ledger.Restore(std::move(ticket));
    }
    if (!line_problem.empty()) {
      *problem = "line " + std::to_string(line_number) + ": " + line_problem + " (the line is " +
                 Quoted(line) + ")";
      return std::nullopt;
    }
  }
  // A next id edited below a kept one would hand that id out again.
  if (next_id > ledger.next_id()) ledger.SetNextId(next_id);
  return ledger;
}

}  // namespace tickets
