/*
 * Puts a finished ledger report into words and columns, computing nothing beyond nets. Two writers
 * stream whole listings, one line per ticket or one per paid draw, and build them from sentence
 * functions that can also be called alone. The total sentence includes the band's method in
 * brackets. Where the report has no winnings, for want of a pay table, the text shows dashes or
 * says what is needed instead of printing zeros.
 */
#include "tickets/ledger_words.h"

#include <algorithm>
#include <cstdio>

#include "check/check_words.h"
#include "data/calendar.h"
#include "pages/chance_words.h"
#include "pages/text_layout.h"

namespace tickets {
namespace {

// `right` means aligned right, with the spaces in front: "42" to width 4 becomes two spaces and
// "42". Text already at the width or over it comes back whole, so a long value pushes its row out
// rather than losing digits.
std::string Padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

// The amount, or a dash when it is not known (no pay table).
std::string MoneyOrNone(bool known, double amount) {
  return known ? report::MoneyText(amount) : "-";
}

}  // namespace

// The first figure counts only draws in the report's span, so a ticket with all 7 draws past can
// still read "3 of 7" in a report on a shorter span.
std::string PlayedText(const TicketResult& result) {
  if (result.waiting) return "waiting";
  return std::to_string(result.played) + " of " + std::to_string(result.ticket.bought);
}

std::string BandMethodText(const TotalBand& band) {
  switch (band.method) {
    case BandMethod::kExact:
      return "the exact law of all the tickets' draws together";
    case BandMethod::kSimulated:
      // Two kinds of simulation share this method. BandOfTotalWinnings sets `simulated_totals`
      // when the sum itself was simulated; otherwise only the law of some draws was, and
      // `simulated_draws` holds the count.
      if (band.simulated_totals > 0) {
        // The error is shown as at least 0.01, so an error of 0.003 does not read as none.
        return "from " + report::Grouped(band.simulated_totals) +
               " simulations of all the tickets' draws, each draw from its exact law; its ends "
               "are good to about " +
               report::MoneyText(std::max(band.error, 0.01));
      }
      return "from " + report::Grouped(band.simulated_draws) +
             " simulated fair draws for each set of many tickets playing the same draw, the rest "
             "exact; its ends are good to about " +
             report::MoneyText(std::max(band.error, 0.01));
  }
  // Reached only by a value outside the enum, as both methods return above.
  return {};
}

std::string TotalSentence(const LedgerReport& report) {
  const LedgerTotal& total = report.total;
  // A stake is above 0, so nothing staked is no draw played: a band of a zero sum says nothing.
  if (total.staked == 0.0) return "No ticket has played a draw yet: there is nothing to add up.";
  std::string text = "In all you staked " + report::MoneyText(total.staked);
  // Past this return the expected net may be read without a test, since BuildLedgerReport sets it
  // together with the winnings.
  if (!total.won) {
    return text +
           "; what the tickets won needs the game's pay table (Pay Table..., or tickets "
           "pays FILE).";
  }
  const double net = *total.won - total.staked;
  text += " and won " + report::MoneyText(*total.won) + ", " + report::NetText(net) +
          "; chance expects " + report::NetText(*total.expected_net);
  // The band's ends are winnings, so the stakes come off both to match the nets before it: a band
  // of 10 to 60 on 40 staked reads as a loss of 30 to a gain of 20.
  if (total.band) {
    text += ", with a 95 % band from " + report::NetText(total.band->low - total.staked) + " to " +
            report::NetText(total.band->high - total.staked) + " (" + BandMethodText(*total.band) +
            ")";
  }
  return text + ".";
}

// `result` must be the ticket that `paid` belongs to, as the line takes the id and the count of
// numbers from it.
std::string PaidLine(const TicketResult& result, const PaidDraw& paid) {
  return data::PlainDateText(paid.day) + ": ticket " + std::to_string(result.ticket.id) +
         " caught " + std::to_string(paid.caught) + " of " +
         std::to_string(result.ticket.numbers.size()) + (paid.bonus ? " and the bonus" : "") +
         ", won " + report::MoneyText(paid.won);
}

void WriteLedgerText(const LedgerReport& report, std::ostream& out) {
  out << "Your tickets: " << check::SpanText(report.draws, report.first_day, report.last_day)
      << "\n";
  if (report.tickets.empty()) {
    out << "  No ticket is kept yet: add one with tickets add N1 ... N10.\n";
    return;
  }
  // Starts at the length of the heading "numbers", so the column never gets narrower than its
  // title.
  std::size_t numbers_width = 7;
  for (const TicketResult& result : report.tickets) {
    numbers_width = std::max(numbers_width, check::NumbersText(result.ticket.numbers).size());
  }
  // These widths are repeated in the rows below and must change together. A date as long as
  // "Wednesday September 30, 2026" has 28 characters and fits in 29.
  out << "  " << Padded("id", 4, true) << "  " << Padded("numbers", numbers_width, false) << "  "
      << Padded("first day", 29, false) << "  " << Padded("played", 11, false)
      << Padded("staked", 10, true) << Padded("won", 10, true) << Padded("net", 10, true) << "\n";
  for (const TicketResult& result : report.tickets) {
    const bool known = result.won.has_value();
    // The 0 is a filler for the net's subtraction; MoneyOrNone drops both amounts when the
    // winnings are unknown.
    const double won = result.won.value_or(0.0);
    out << "  " << Padded(std::to_string(result.ticket.id), 4, true) << "  "
        << Padded(check::NumbersText(result.ticket.numbers), numbers_width, false) << "  "
        << Padded(data::PlainDateText(result.ticket.first_day), 29, false) << "  "
        << Padded(PlayedText(result), 11, false)
        << Padded(report::MoneyText(result.staked), 10, true)
        << Padded(MoneyOrNone(known, won), 10, true)
        << Padded(MoneyOrNone(known, won - result.staked), 10, true) << "\n";
  }
  report::WriteWrapped(out, "", TotalSentence(report), "  ");
}

void WritePaidText(const LedgerReport& report, std::ostream& out) {
  // Points into `report`, which stays unchanged while the list is sorted and written.
  std::vector<std::pair<const TicketResult*, const PaidDraw*>> paid;
  for (const TicketResult& result : report.tickets) {
    for (const PaidDraw& draw : result.paid) paid.emplace_back(&result, &draw);
  }
  // Gathered ticket by ticket, so sorting by day is what mixes the tickets. Being stable, it keeps
  // ledger order within a day: ticket 1 paid on days 5 and 9 and ticket 2 on day 5 come out as 1,
  // 2, 1.
  std::stable_sort(paid.begin(), paid.end(),
                   [](const auto& a, const auto& b) { return a.second->day < b.second->day; });
  out << "Draws that paid: " << check::SpanText(report.draws, report.first_day, report.last_day)
      << "\n";
  // Without a pay table no result has paid draws, so the loop at the end writes nothing after this
  // line.
  if (!report.total.won) {
    out << "  Which draws paid needs the game's pay table: tickets pays FILE.\n";
  } else if (paid.empty()) {
    out << "  No draw paid a ticket.\n";
  }
  for (const auto& [result, draw] : paid) out << PaidLine(*result, *draw) << "\n";
}

}  // namespace tickets
