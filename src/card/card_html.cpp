/*
 * Writes a number card to a stream as one HTML page, in a single pass from the head to the closing
 * tag. WriteCardHtml opens and closes the sections and calls helpers that write their tables and
 * day list to the same stream in between, so the order of the calls is the order on the page. The
 * sentences come from the card's word functions, and the charts are placed inline as the SVG
 * strings the chart functions return.
 */
#include "card/card_html.h"

#include "card/card_charts.h"
#include "card/card_words.h"
#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"

namespace card {
namespace {

// The selectors are words that VerdictWord returns, since the cells use that word as their class;
// rewording it there means changing it here. The block is written after PageStyle, so at equal
// specificity its rules win.
constexpr char kCardStyle[] = R"(
td.above, td.below { color: #b3362b; font-weight: bold; }
ul.figures { margin: 4px 0; padding-left: 20px; }
)";

// Takes plain text: markup passed in would show up as text. Cells that need a class are therefore
// put together by hand.
std::string Cell(const std::string& text) { return "<td>" + report::EscapeHtml(text) + "</td>"; }

// A companion's number, count and band, the count marked when it is outside its band.
std::string CompanionCells(const std::vector<model::CardCompanion>& list, std::size_t i) {
  // Past the end of a list three empty cells stand in, so that a row keeps its six columns and the
  // other list stays under its own headings.
  if (i >= list.size()) return "<td></td><td></td><td></td>";
  const model::CardCompanion& companion = list[i];
  return Cell(std::to_string(companion.number)) + "<td class=\"" + VerdictWord(companion.verdict) +
         "\">" + report::Grouped(companion.count) + "</td>" +
         Cell(report::Grouped(companion.band.low) + " to " + report::Grouped(companion.band.high));
}

void WritePeriods(const model::NumberCard& card, std::ostream& out) {
  out << "<table><tr><th>period</th><th>drawn</th><th>expected</th><th>band</th>"
         "<th>against chance</th></tr>\n";
  for (const model::CardPeriod& period : card.periods) {
    // The word serves twice, as the cell's class and as its visible text.
    const std::string verdict = VerdictWord(period.verdict);
    // The expected count is the period's draws times the number's share: 200 draws at 0.25 expect
    // 50.
    out << "<tr>" << Cell(PeriodText(period, card.draws)) << Cell(report::Grouped(period.count))
        << Cell(report::FigureText(period.draws * card.share, 1))
        << Cell(report::Grouped(period.band.low) + " to " + report::Grouped(period.band.high))
        << "<td class=\"" << verdict << "\">" << verdict << "</td></tr>\n";
  }
  out << "</table>\n";
}

void WriteCompanions(const model::NumberCard& card, std::ostream& out) {
  out << "<table><tr><th>drawn with it most</th><th>draws</th><th>band</th>"
         "<th>drawn with it least</th><th>draws</th><th>band</th></tr>\n";
  // The longer side has to be `most`, since its size sets the number of rows; a shorter `least` is
  // filled up by CompanionCells.
  for (std::size_t i = 0; i < card.most.size(); ++i) {
    out << "<tr>" << CompanionCells(card.most, i) << CompanionCells(card.least, i) << "</tr>\n";
  }
  out << "</table>\n<p>Each band is what fair draws give the pair, given how often each of its "
         "two numbers was drawn, so that a number drawn often is not made everyone's "
         "companion.</p>\n";
}

void WriteLastDays(const model::NumberCard& card, std::ostream& out) {
  std::string days;
  // The separator goes in front of a day once the string holds something, so there is none at
  // either end. The full stop is added below to a list with days, as the sentence for an empty one
  // brings its own.
  for (int day : card.last_days) days += (days.empty() ? "" : "; ") + DayText(day);
  out << "<p>" << report::EscapeHtml(days.empty() ? "None in this span." : days + ".") << "</p>\n";
}

}  // namespace

void WriteCardHtml(const model::NumberCard& card, std::ostream& out) {
  // Made of a literal and a number, so it needs no escaping where it is written into the title and
  // the heading.
  const std::string title = "Number card of " + std::to_string(card.number);
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
      << title << ": " << report::EscapeHtml(SpanText(card)) << "</title>\n<style>"
      << report::PageStyle() << kCardStyle << "</style></head>\n<body>\n<header><h1>" << title
      << ", against chance</h1>\n<p class=\"lead\">" << report::EscapeHtml(SpanText(card))
      << ".</p>\n<p class=\"verdict\">" << report::HtmlSentence(HeadlineSentence(card))
      << "</p></header>\n";
  // The charts go in unescaped because they are markup. The swatch colours are literals, not read
  // from the chart classes; both captions give the same colour for the line, as both charts draw
  // it with the class \"law\".
  out << "<section id=\"skips\"><h2>Skips</h2>\n<ul class=\"figures\"><li>"
      << report::HtmlSentence(CurrentSkipLine(card)) << "</li><li>"
      << report::HtmlSentence(LongestSkipLine(card)) << "</li><li>"
      << report::HtmlSentence(MeanSkipLine(card)) << "</li></ul>\n<div class=\"half\"><figure>"
      << DrawsOverTimeChart(card) << "<figcaption>"
      << report::Swatch("#b7791f", "its draws less its share of the draws")
      << report::Swatch("#dbe7f5", "95 % band") << "</figcaption></figure>\n<figure>"
      << SkipsChart(card) << "<figcaption>" << report::Swatch("#4b6e9e", "its skips")
      << report::Swatch("#b7791f", "fair draws") << "</figcaption></figure></div></section>\n";
  out << "<section id=\"periods\"><h2>How often it came</h2>\n";
  WritePeriods(card, out);
  out << "</section>\n<section id=\"last-draws\"><h2>Its last draws</h2>\n";
  WriteLastDays(card, out);
  out << "</section>\n<section id=\"companions\"><h2>Drawn with it</h2>\n";
  WriteCompanions(card, out);
  // The sentence runs on after the colon, so TrendLine must not end in a full stop of its own.
  out << "</section>\n<section id=\"trend\"><h2>Trend</h2>\n<p>"
      << report::HtmlSentence(TrendLine(card))
      << ": the least-squares slope of its draws, fitted as the Regression screen fits it, and "
         "the chance of one so steep either way in fair draws.</p></section>\n</body></html>\n";
}

}  // namespace card
