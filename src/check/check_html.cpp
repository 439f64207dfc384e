/*
 * Writes the whole check as one HTML page, straight to the stream and from top to bottom. The
 * header sums up the span and the tickets; then come the sections of the first tickets, a table of
 * every ticket when there are more than that, the odds, and the pay table's returns. The money
 * charts share one BandCache, made once for the page and only when the report has a pay table.
 * Each writer closes the elements it opens, also when it returns early, so the sections can be put
 * together freely.
 */
#include "check/check_html.h"

#include <optional>
#include <set>
#include <vector>

#include "check/band_cache.h"
#include "check/catch_law.h"
#include "check/check_charts.h"
#include "check/check_words.h"
#include "data/calendar.h"
#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"

namespace check {
namespace {

// Each of this many tickets gets its own section with charts; a longer list is also summed up in
// one table, so that a page of a thousand tickets stays readable.
constexpr std::size_t kTicketsDrawn = 20;

// Added after the shared page style. The class names are used elsewhere: "net" by the line in
// NetChart, "flagged" by the verdict cells of WriteSummaryTable.
constexpr char kCheckStyle[] = R"(
.net { fill: none; stroke: #1d2430; stroke-width: 2; }
td.flagged { color: #b3362b; font-weight: bold; }
)";

// An empty text gives no element at all, so callers can pass a sentence that may be empty without
// testing it. The text is escaped here and must arrive as plain text, not as markup.
std::string Paragraph(const std::string& text) {
  return text.empty() ? std::string() : "<p>" + report::EscapeHtml(text) + "</p>\n";
}

// The row's position is the catch itself, so catches and expected must both start at 0 caught and
// have the same length.
void WriteCatchTable(const TicketCheck& check, std::ostream& out) {
  out << "<table><tr><th>caught</th><th>draws</th><th>chance gives</th></tr>\n";
  for (std::size_t h = 0; h < check.catches.size(); ++h) {
    out << "<tr><td>" << h << "</td><td>" << report::Grouped(check.catches[h]) << "</td><td>"
        << report::Fixed(check.expected[h], 1) << "</td></tr>\n";
  }
  out << "</table>\n";
}

// The longest runs without a catch of at least 1, 2, ... as a short table.
void WriteRunTable(const TicketCheck& check, std::ostream& out) {
  out << "<table><tr><th>without a catch of</th><th>longest run</th><th>ending</th>"
         "<th>chance of one this long</th></tr>\n";
  const auto spots = static_cast<int>(check.ticket.numbers.size());
  for (const CatchDrought& drought : check.droughts) {
    // A run of 0 means that every draw caught at least this many, so there is nothing to show.
    if (drought.longest == 0) continue;
    // A run as long as the check has no catch in any draw. It is then given as "all of them"
    // instead of by its last day, and its chance cell stays empty.
    const bool all = drought.longest == check.draws;
    // Nothing above the ticket's full size can be caught, so the last kind drops "or more": for 4
    // numbers the rows read "3 or more" and then "4". A chance of 0.995 and up is worded as
    // "almost always".
    out << "<tr><td>" << drought.hits << (drought.hits == spots ? "" : " or more") << "</td><td>"
        << report::EscapeHtml(report::DrawsText(drought.longest)) << "</td><td>"
        << (all ? "all of them" : report::EscapeHtml(data::PlainDateText(drought.last_day)))
        << "</td><td>"
        << (all ? ""
                : report::HtmlSentence(drought.chance >= 0.995
                                           ? "almost always"
                                           : report::ChanceText(drought.chance)))
        << "</td></tr>\n";
  }
  out << "</table>\n";
}

// Writes one ticket's section: heading, verdict, charts, money, droughts and best draws. The index
// counts from 0 and the section's id from 1, so the first ticket is "ticket-1". bands may be null,
// which means that there is no pay table to chart.
void WriteTicket(const TicketCheck& check, std::size_t index, BandCache* bands, std::ostream& out) {
  out << "<section id=\"ticket-" << index + 1 << "\"><h2>Ticket "
      << NumbersText(check.ticket.numbers)
      << (check.ticket.line > 0 ? " (line " + std::to_string(check.ticket.line) + ")" : "")
      << "</h2>\n<p class=\"lead\">"
      << report::EscapeHtml(SpanText(check.draws, check.first_day, check.last_day)) << ". "
      << report::EscapeHtml(HeadlineSentence(check)) << "</p>\n";
  // With no draws there is nothing to judge or chart, so the section is closed here, after its
  // lead sentence.
  if (check.draws == 0) {
    out << "</section>\n";
    return;
  }
  out << report::VerdictParagraph(CatchVerdict(check));
  out << "<div class=\"half\"><figure>" << CatchChart(check) << "<figcaption>"
      << report::Swatch("#4b6e9e", "draws") << report::Swatch("#c0392b", "outside the band")
      << report::Swatch("#dbe7f5", "95 % band") << report::Swatch("#b7791f", "fair draws")
      << "</figcaption></figure>\n";
  // NetChart dereferences both the money and the bands, so both are needed. Otherwise the catch
  // table takes the second half of the row, and the layout stays the same.
  if (check.money && bands != nullptr) {
    out << "<figure>" << NetChart(check, *bands) << "<figcaption>"
        << report::Swatch("#1d2430", "your net") << report::Swatch("#b7791f", "expected")
        << report::Swatch("#dbe7f5", "95 % band of chance") << "</figcaption></figure>\n";
  } else {
    WriteCatchTable(check, out);
  }
  out << "</div>\n";
  out << Paragraph(MoneySentence(check));
  WriteRunTable(check, out);
  out << Paragraph(BestSentence(check)) << "</section>\n";
}

// One row per ticket, including those that already have their own section. The two money cells
// stay empty for a ticket without money, so that the columns still line up. The net is what was
// won less what was staked, and the expected net puts chance's winnings in place of the real ones:
// 200 staked and 130 expected give -70.
void WriteSummaryTable(const CheckReport& report, std::ostream& out) {
  out << "<section id=\"tickets\"><h2>Every ticket</h2>\n<table><tr><th>ticket</th>"
         "<th>draws</th><th>caught</th><th>draws</th><th>chance gives</th><th>net</th>"
         "<th>expected net</th><th>verdict</th></tr>\n";
  for (const TicketCheck& check : report.tickets) {
    // The verdict cell's opening tag is left unfinished until the flag is known: either branch
    // supplies the closing bracket, the flagged one after its class.
    out << "<tr><td>" << NumbersText(check.ticket.numbers) << "</td><td>"
        << report::Grouped(check.draws) << "</td><td>" << check.at_least << "+</td><td>"
        << report::Grouped(check.reached) << "</td><td>" << report::Fixed(check.reached_expected, 1)
        << "</td><td>"
        << (check.money ? report::MoneyText(check.money->won - check.money->staked) : "")
        << "</td><td>"
        << (check.money ? report::MoneyText(check.money->expected_won - check.money->staked) : "")
        << "</td><td" << (check.flagged ? " class=\"flagged\">flagged" : ">chance")
        << "</td></tr>\n";
  }
  out << "</table></section>\n";
}

// With a pay table's bonus rows, each catch they pay is followed by the chance of it with a bonus
// number among the ticket's others.
void WriteOddsTable(const data::Game& game, const PayTable* pays,
                    const std::vector<int>& spot_counts, std::ostream& out) {
  out << "<table><tr><th>numbers</th><th>caught</th><th>chance</th><th>one draw in</th></tr>\n";
  // The size is printed only beside 0 caught, which heads each group of rows; the rows below it
  // leave that cell blank.
  for (int spots : spot_counts) {
    for (int hits = 0; hits <= spots; ++hits) {
      const double chance = CatchChance(game, spots, hits);
      out << "<tr><td>" << (hits == 0 ? std::to_string(spots) : "") << "</td><td>" << hits
          << "</td><td>" << ChanceDigits(chance) << "</td><td>" << OneInText(chance)
          << "</td></tr>\n";
      // The bonus row comes on top of the plain one, and its draws are part of those the plain row
      // counts, so the two chances are not to be added.
      if (pays == nullptr || !pays->PaysBonus(spots, hits)) continue;
      const double with_bonus = BonusCatchChance(game, spots, hits);
      out << "<tr><td></td><td>" << hits << " and the bonus</td><td>" << ChanceDigits(with_bonus)
          << "</td><td>" << OneInText(with_bonus) << "</td></tr>\n";
    }
  }
  out << "</table>\n";
}

// The odds of the tickets' own sizes; the other sizes behind a fold.
void WriteOdds(const CheckReport& report, std::ostream& out) {
  // A set, so that many tickets of one size give one group of odds, and the groups run from small
  // to large.
  std::set<int> own;
  for (const TicketCheck& check : report.tickets) {
    own.insert(static_cast<int>(check.ticket.numbers.size()));
  }
  std::vector<int> others;
  const data::Game& game = report.game;
  // The remaining sizes a ticket of this game may have. In a game that draws 20, tickets of 4 and
  // 6 numbers leave 1, 2, 3, 5, 7, 8, 9 and 10.
  for (int spots = kMinSpots; spots <= MaxSpots(game); ++spots) {
    if (own.count(spots) == 0) others.push_back(spots);
  }
  const std::string pool = std::to_string(game.pool);
  const std::string drawn = std::to_string(game.drawn);
  out << "<section id=\"odds\"><h2>The odds</h2>\n<p class=\"lead\">The chance that one fair "
         "draw of "
      << drawn << " of the " << pool
      << " numbers catches so many of a ticket's numbers. For k numbers and h caught it is "
         "C(k,h)&middot;C("
      << pool << "&minus;k," << drawn << "&minus;h)/C(" << pool << "," << drawn << ").</p>\n";
  // Points into the report, and is null without a pay table, which leaves the bonus rows out.
  const PayTable* pays = report.pays ? &*report.pays : nullptr;
  WriteOddsTable(game, pays, std::vector<int>(own.begin(), own.end()), out);
  // When the tickets cover all sizes there is no fold, rather than an empty one.
  if (!others.empty()) {
    out << "<details><summary>The odds of the other ticket sizes</summary>\n";
    WriteOddsTable(game, pays, others, out);
    out << "</details>\n";
  }
  out << "</section>\n";
}

void WriteReturns(const CheckReport& report, std::ostream& out) {
  // Without returns the section is left out together with its heading.
  if (report.returns.empty()) return;
  out << "<section id=\"returns\"><h2>What the pay table returns</h2>\n<p class=\"lead\">What "
         "one unit staked returns on average in fair draws: the sum of each payout times its "
         "chance.</p>\n<table><tr><th>numbers</th><th>return per unit</th></tr>\n";
  for (const SpotReturn& row : report.returns) {
    out << "<tr><td>" << row.spots << "</td><td>" << report::Fixed(row.per_unit, 3)
        << "</td></tr>\n";
  }
  out << "</table></section>\n";
}

}  // namespace

void WriteCheckHtml(const CheckReport& report, std::ostream& out) {
  const std::string span = SpanText(report.draws, report.first_day, report.last_day);
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Check of your numbers: "
      << report::EscapeHtml(span) << "</title>\n<style>" << report::PageStyle() << kCheckStyle
      << "</style></head>\n<body>\n<header><h1>What your numbers caught, against chance</h1>\n"
         "<p class=\"lead\">"
      << report::EscapeHtml(span)
      << ". Each ticket is set beside what fair draws give it: the exact law of its catches, "
         "and with a pay table the band that luck alone spans.</p>\n"
      << Paragraph(ChosenNumbersSentence());
  if (report.across) out << Paragraph(AcrossSentence(report));
  out << Paragraph(TotalSentence(report));
  out << "</header>\n";
  // The cache keeps a reference to the report's pay table, so it must not outlive the report. It
  // spans the loop below so that tickets of the same size over the same draws reuse each other's
  // bands.
  std::optional<BandCache> bands;
  if (report.pays) bands.emplace(*report.pays, report.game);
  for (std::size_t i = 0; i < report.tickets.size() && i < kTicketsDrawn; ++i) {
    WriteTicket(report.tickets[i], i, bands ? &*bands : nullptr, out);
  }
  // With 21 tickets, 20 have sections of their own and the table lists all 21; with 20 there is no
  // table.
  if (report.tickets.size() > kTicketsDrawn) WriteSummaryTable(report, out);
  WriteOdds(report, out);
  WriteReturns(report, out);
  out << "</body></html>\n";
}

}  // namespace check
