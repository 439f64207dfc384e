/*
 * Prints a number card as plain text in one pass: the span, the headline sentence, the three skip
 * lines, a table with a row per period, then the last days, the companions and the trend. The
 * sentences come ready worded from the card_words functions, so only the order, the indents and
 * the period table are settled here.
 */
#include "card/card_text.h"

#include "card/card_words.h"
#include "pages/chance_words.h"
#include "pages/text_layout.h"

namespace card {

void WriteCardText(const model::NumberCard& card, std::ostream& out) {
  out << "Number card of " << card.number << ": " << SpanText(card) << "\n";
  report::WriteWrapped(out, "", HeadlineSentence(card), "");
  out << "\n";
  report::WriteWrapped(out, "  ", CurrentSkipLine(card), "    ");
  report::WriteWrapped(out, "  ", LongestSkipLine(card), "    ");
  report::WriteWrapped(out, "  ", MeanSkipLine(card), "    ");
  out << "\n  period              drawn  band         against chance\n";
  for (const model::CardPeriod& period : card.periods) {
    const std::string name = "the last " + report::DrawsText(period.draws);
    const std::string band =
        report::Grouped(period.band.low) + ".." + report::Grouped(period.band.high);
    // The widths match the heading printed above the loop, so the two must change together; "the
    // last 182 draws" has 18 characters and just fills the first column.
    out << report::Row("  %-18s %6s  %-12s %s\n", name.c_str(),
                       report::Grouped(period.count).c_str(), band.c_str(),
                       VerdictWord(period.verdict).c_str());
  }
  out << "\n";
  report::WriteWrapped(out, "  ", LastDaysLine(card), "    ");
  report::WriteWrapped(out, "  ", CompanionsLine("Drawn with it most:", card.most, card), "    ");
  report::WriteWrapped(out, "  ", CompanionsLine("Drawn with it least:", card.least, card), "    ");
  report::WriteWrapped(out, "  ", TrendLine(card), "    ");
}

}  // namespace card
