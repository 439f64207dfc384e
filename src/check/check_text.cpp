/*
 * Prints a finished report as plain text, from the span of draws down to the returns of the pay
 * table. WriteCheckText sets the order and the blank lines between sections; WriteTicket,
 * WriteOdds and WriteReturns fill them. Sentences come from the shared wording, while the tables
 * are laid out here in fixed columns. Sections with nothing to say are skipped together with their
 * blank line.
 */
#include "check/check_text.h"

#include <set>

#include "check/catch_law.h"
#include "check/check_words.h"
#include "pages/chance_words.h"
#include "pages/text_layout.h"

namespace check {
namespace {

// The index is the number of catches, so row 0 counts the draws that caught nothing. The expected
// counts must have an entry for each of the catches.
void WriteCatchTable(const TicketCheck& check, std::ostream& out) {
  out << "  catches      draws  chance gives\n";
  for (std::size_t h = 0; h < check.catches.size(); ++h) {
    out << report::Row("  %7zu  %9d  %12.1f\n", h, check.catches[h], check.expected[h]);
  }
}

void WriteTicket(const TicketCheck& check, std::ostream& out) {
  std::string title = "Ticket " + NumbersText(check.ticket.numbers);
  if (check.ticket.line > 0) title += " (line " + std::to_string(check.ticket.line) + ")";
  out << title << ": " << SpanText(check.draws, check.first_day, check.last_day) << "\n";
  report::WriteWrapped(out, "  ", HeadlineSentence(check), "  ");
  // The headline has already said that no draw falls on the ticket's days; a table of zeros and a
  // verdict would add nothing.
  if (check.draws == 0) return;
  WriteCatchTable(check, out);
  report::WriteVerdict(out, CatchVerdict(check));
  report::WriteWrapped(out, "  ", DroughtSentence(check), "    ");
  report::WriteWrapped(out, "  ", BestSentence(check), "    ");
  if (check.money) report::WriteWrapped(out, "  ", MoneySentence(check), "  ");
}

// Prints one table for each spot count among the tickets, not for all those in the report's odds.
// The set drops repeats and sorts: tickets of 5, 3 and 5 numbers give a table for 3, then one for
// 5.
void WriteOdds(const CheckReport& report, std::ostream& out) {
  std::set<int> spot_counts;
  for (const TicketCheck& check : report.tickets) {
    spot_counts.insert(static_cast<int>(check.ticket.numbers.size()));
  }
  for (int spots : spot_counts) {
    out << "Odds of a ticket of " << spots << (spots == 1 ? " number" : " numbers")
        << " in one fair draw\n  catches  chance      one draw in\n";
    for (int hits = 0; hits <= spots; ++hits) {
      // Worked out from the report's game instead of searched for in its odds, where bonus rows
      // stand between the plain ones.
      const double chance = CatchChance(report.game, spots, hits);
      out << report::Row("  %7d  %-10s  %s\n", hits, ChanceDigits(chance).c_str(),
                         OneInText(chance).c_str());
      // Of those, the draws with a bonus number among the ticket's others, where the table pays it.
      if (report.pays && report.pays->PaysBonus(spots, hits)) {
        const double with_bonus = BonusCatchChance(report.game, spots, hits);
        // The label is text such as "3+bonus", so this row uses %7s where the plain one uses %7d;
        // the equal widths keep the columns in line.
        out << report::Row("  %7s  %-10s  %s\n", (std::to_string(hits) + "+bonus").c_str(),
                           ChanceDigits(with_bonus).c_str(), OneInText(with_bonus).c_str());
      }
    }
  }
}

void WriteReturns(const CheckReport& report, std::ostream& out) {
  if (report.returns.empty()) return;
  out << "What one unit staked returns on average, by the pay table\n";
  for (const SpotReturn& spot_return : report.returns) {
    // A figure of 0.650 means that 65 hundredths of each unit staked come back on average.
    out << report::Row("  %2d %-8s %s\n", spot_return.spots,
                       spot_return.spots == 1 ? "number" : "numbers",
                       report::Fixed(spot_return.per_unit, 3).c_str());
  }
}

}  // namespace

void WriteCheckText(const CheckReport& report, std::ostream& out) {
  out << "Check: " << SpanText(report.draws, report.first_day, report.last_day) << "\n";
  report::WriteWrapped(out, "", ChosenNumbersSentence(), "");
  for (const TicketCheck& check : report.tickets) {
    out << "\n";
    WriteTicket(check, out);
  }
  if (report.across) {
    out << "\n";
    report::WriteWrapped(out, "", AcrossSentence(report), "  ");
  }
  // The sentence is empty for a single ticket or without a pay table, and nothing is written then.
  if (!TotalSentence(report).empty()) report::WriteWrapped(out, "", TotalSentence(report), "  ");
  out << "\n";
  WriteOdds(report, out);
  // WriteReturns makes the same test, but the blank line before it is written here and needs its
  // own.
  if (!report.returns.empty()) {
    out << "\n";
    WriteReturns(report, out);
  }
}

}  // namespace check
