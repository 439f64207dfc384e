#include "report/html_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/calendar.h"
#include "report/chance_words.h"
#include "report/report_charts.h"
#include "report/report_verdicts.h"
#include "report/svg_canvas.h"

namespace report {
namespace {

constexpr char kStyle[] = R"(
body { font: 15px/1.45 system-ui, "DejaVu Sans", sans-serif; color: #1d2430; background: #fff;
       max-width: 1120px; margin: 0 auto; padding: 14px 24px 32px; }
h1 { font-size: 1.45em; margin: 0 0 2px; }
h2 { font-size: 1.12em; margin: 22px 0 6px; padding-bottom: 2px; border-bottom: 1px solid #c8ced8; }
p { margin: 4px 0; }
.lead { color: #4a5361; }
.verdict { margin: 6px 0 10px; padding: 6px 10px; border-left: 5px solid #3b7d4f;
           background: #edf6ef; }
.verdict.flagged { border-left-color: #b3362b; background: #fbecea; }
.verdict strong { margin-right: 4px; }
.charts { display: grid; grid-template-columns: repeat(3, 1fr); gap: 8px 18px; }
.pair { display: grid; grid-template-columns: 3fr 2fr; gap: 18px; align-items: start; }
.half { display: grid; grid-template-columns: 1fr 1fr; gap: 18px; align-items: start; }
figure { margin: 0; break-inside: avoid; }
figcaption { font-size: 0.82em; color: #3d4654; }
svg { display: block; width: 100%; height: auto; }
table { border-collapse: collapse; font-size: 0.85em; margin: 4px 0; }
th, td { padding: 2px 8px; text-align: right; border-bottom: 1px solid #e3e6eb; }
td { white-space: nowrap; }
th:first-child, td:first-child { text-align: left; }
.grid { stroke: #e6e9ee; stroke-width: 1; }
.axis { stroke: #6b7280; stroke-width: 1; }
.tick { font-size: 10px; fill: #4a5361; }
.label { font-size: 12px; fill: #1d2430; }
.note { font-size: 10px; fill: #7a4a00; }
.band { fill: #dbe7f5; }
.bar { fill: #4b6e9e; }
.bar.outside { fill: #c0392b; }
.expected { stroke: #b7791f; stroke-width: 1.2; stroke-dasharray: 4 3; }
.random { stroke: #b7791f; stroke-width: 2; stroke-dasharray: 6 4; }
.law { fill: none; stroke: #b7791f; stroke-width: 2; }
.law-point { fill: #b7791f; }
.interval { stroke: #111827; stroke-width: 2; }
.marker { stroke: #c0392b; stroke-width: 1.5; }
.key { font-size: 0.82em; color: #3d4654; }
.swatch { display: inline-block; width: 10px; height: 10px; margin: 0 3px 0 10px;
          vertical-align: -1px; }
@media screen and (max-width: 700px) { .charts { grid-template-columns: repeat(2, 1fr); }
                            .pair, .half { grid-template-columns: 1fr; } }
@media print {
  body { max-width: none; padding: 0; font-size: 10.5pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  section { break-inside: avoid-page; }
}
)";

std::string VerdictParagraph(const Verdict& verdict) {
  return std::string("<p class=\"verdict") + (verdict.flagged ? " flagged" : "") + "\"><strong>" +
         (verdict.flagged ? "Flagged:" : "Verdict:") + "</strong>" + EscapeHtml(verdict.sentence) +
         "</p>\n";
}

std::string Swatch(const char* colour, const char* text) {
  return std::string("<span class=\"swatch\" style=\"background:") + colour + "\"></span>" + text;
}

void WriteFrequencies(const ChanceReport& report, std::ostream& out) {
  out << "<section id=\"frequency\"><h2>Frequencies</h2>\n"
         "<p class=\"lead\">How often each number was drawn, for the program's periods and for "
         "all draws. In a fair draw a number's chance is 2/7, so its count should lie in the "
         "shaded 95 % band; chance alone puts about "
      << Fixed(FrequencyTest::kOutsideByChance, 1) << " of the 70 numbers outside it.</p>\n";
  out << VerdictParagraph(JudgeFrequencies(report.frequency));
  out << "<p class=\"key\">" << Swatch("#4b6e9e", "count") << Swatch("#c0392b", "outside the band")
      << Swatch("#dbe7f5", "95 % band") << Swatch("#b7791f", "expected") << "</p>\n";
  out << "<div class=\"charts\">\n";
  for (const FrequencyTest& test : report.frequency) {
    const std::string name = PeriodName(test, report.draws);
    out << "<figure>"
        << BandChart(test.counts, test.expected, test.band_low, test.band_high, true,
                     "Counts of " + name)
        << "<figcaption><b>" << EscapeHtml(Capitalise(name)) << "</b>: expected "
        << Fixed(test.expected, 1) << ", chi-square " << Fixed(test.uniformity.chi2, 1)
        << " (69 df), p = " << PValueText(test.uniformity.p_value) << "; " << test.outside_band
        << " outside the band</figcaption></figure>\n";
  }
  out << "</div></section>\n";
}

void WriteDroughtTable(const GapTest& gaps, std::ostream& out) {
  std::array<Drought, kNumbers> longest = gaps.droughts;
  std::stable_sort(longest.begin(), longest.end(),
                   [](const Drought& a, const Drought& b) { return a.draws > b.draws; });
  out << "<table><tr><th>number</th><th>drought</th><th>chance of one this long</th>"
         "<th>chance in the next draw</th></tr>\n";
  for (std::size_t i = 0; i < 8; ++i) {
    out << "<tr><td>" << longest[i].number << "</td><td>" << DrawsText(longest[i].draws)
        << "</td><td>" << ChanceText(longest[i].chance) << "</td><td>28.57 %</td></tr>\n";
  }
  out << "</table>\n";
}

void WriteGaps(const ChanceReport& report, std::ostream& out) {
  const GapTest& gaps = report.gaps;
  out << "<section id=\"gaps\"><h2>Gaps and droughts</h2>\n"
         "<p class=\"lead\">Every gap between two successive draws of a number (the draws it "
         "skipped), pooled over all numbers: "
      << Grouped(gaps.gaps)
      << " gaps. Fair draws give gap g with chance (5/7)<sup>g</sup> &middot; 2/7, the curve. "
         "Chi-square "
      << Fixed(gaps.fit.chi2, 1) << " (20 df), p = " << PValueText(gaps.fit.p_value) << ".</p>\n";
  out << VerdictParagraph(JudgeGaps(gaps));
  out << "<figure>" << GapChart(gaps) << "</figure>\n";
  out << "<p class=\"lead\">Each number's current drought, the draws since it was last drawn. "
         "A long drought is rare, yet it makes no number due: its chance in the next draw is "
         "still 2/7, about 28.57 %.</p>\n";
  out << VerdictParagraph(JudgeDroughts(gaps));
  out << "<div class=\"pair\"><figure>" << DroughtChart(gaps) << "</figure>\n";
  WriteDroughtTable(gaps, out);
  out << "</div></section>\n";
}

void WritePairs(const ChanceReport& report, std::ostream& out) {
  const PairTest& pairs = report.pairs;
  out << "<section id=\"pairs\"><h2>Pairs</h2>\n"
         "<p class=\"lead\">For each of the 2,415 pairs, the draws holding both numbers; a fair "
         "pair expects "
      << Fixed(pairs.expected, 1) << ". The most frequent, " << pairs.max_pair[0] << " and "
      << pairs.max_pair[1] << " with " << Grouped(pairs.max)
      << " draws, is judged as the best of 2,415 pairs: p = min(1, 2415 &middot; P(X &ge; "
      << pairs.max << ")) = " << PValueText(pairs.p_value) << ".</p>\n";
  out << VerdictParagraph(JudgePairs(pairs));
  out << "<figure>" << PairChart(pairs, report.draws) << "</figure></section>\n";
}

void WriteBacktest(const ChanceReport& report, std::ostream& out) {
  out << "<section id=\"backtest\"><h2>Backtest of the ratings</h2>\n";
  const bool tested = !report.backtest.empty() && report.backtest.front().draws > 0;
  if (tested) {
    const BacktestResult& first = report.backtest.front();
    out << "<p class=\"lead\">For each of " << Grouped(first.draws)
        << " draws after the first 182, " << first.picks
        << (first.picks == 1 ? " number was" : " numbers were")
        << " picked by each rating from the 182 draws before it: hot (most drawn), "
           "cold (least drawn) and overdue (the 'OVERDUE' Chart's rating), ties to the lower "
           "number. Bars are the mean hits a draw with their 95 % intervals; the dashed line is "
           "what random picks average.</p>\n";
  }
  out << VerdictParagraph(JudgeBacktest(report.backtest));
  if (tested) {
    out << "<div class=\"half\"><figure>" << BacktestChart(report.backtest) << "<figcaption>"
        << Swatch("#4b6e9e", "mean hits a draw") << Swatch("#111827", "95 % interval")
        << Swatch("#b7791f", "random picks") << "</figcaption></figure>\n";
    out << "<table><tr><th>rating</th><th>mean hits</th><th>95 % interval</th>"
           "<th>random picks</th><th>p-value</th></tr>\n";
    for (const BacktestResult& result : report.backtest) {
      out << "<tr><td>" << RatingName(result.rating) << "</td><td>" << Fixed(result.mean_hits, 3)
          << "</td><td>" << Fixed(result.low, 3) << " to " << Fixed(result.high, 3) << "</td><td>"
          << Fixed(result.expected_hits, 3) << "</td><td>" << PValueText(result.p_value)
          << "</td></tr>\n";
    }
    out << "</table></div>\n";
  }
  out << "</section>\n";
}

void WriteGenerator(const ChanceReport& report, std::ostream& out) {
  const GeneratorTest& generator = report.generator;
  constexpr auto kSets = static_cast<double>(GeneratorTest::kSets);
  constexpr double kSetShare = static_cast<double>(GeneratorTest::kSetSize) / kNumbers;
  const double expected = kSets * kSetShare;
  const double spread = kZ95 * std::sqrt(kSets * kSetShare * (1.0 - kSetShare));
  out << "<section id=\"generator\"><h2>The random generator</h2>\n"
         "<p class=\"lead\">"
      << Grouped(GeneratorTest::kNumbersDrawn) << " numbers from the Random Generator, in sets of "
      << GeneratorTest::kSetSize << " (seed " << generator.seed << "): chi-square "
      << Fixed(generator.uniformity.chi2, 1)
      << " (69 df), p = " << PValueText(generator.uniformity.p_value)
      << ". The scale is cut short to show the band.</p>\n";
  out << VerdictParagraph(JudgeGenerator(generator));
  out << "<div class=\"half\"><figure>"
      << BandChart(generator.counts, expected, expected - spread, expected + spread, false,
                   "Counts of the random generator's numbers")
      << "<figcaption>Each number's count against the expected " << Grouped(std::llround(expected))
      << " and its 95 % band</figcaption></figure></div></section>\n";
}

}  // namespace

void WriteHtmlReport(const ChanceReport& report, std::ostream& out) {
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Chance report: "
      << DrawsText(report.draws) << "</title>\n<style>" << kStyle << "</style></head>\n<body>\n";
  out << "<header><h1>What the history shows once chance is accounted for</h1>\n<p class=\"lead\">"
      << DrawsText(report.draws) << ", " << EscapeHtml(data::PlainDateText(0)) << " to "
      << EscapeHtml(data::PlainDateText(report.draws - 1))
      << ". Each section flags a bias only when chance alone would give one less than 5 % of "
         "the time, counting every test it looks at.</p>\n";
  const Verdict overall = OverallVerdict(report);
  out << "<p class=\"verdict" << (overall.flagged ? " flagged" : "")
      << "\"><strong>In short:</strong>" << EscapeHtml(overall.sentence) << "</p></header>\n";
  WriteFrequencies(report, out);
  WriteGaps(report, out);
  WritePairs(report, out);
  WriteBacktest(report, out);
  WriteGenerator(report, out);
  out << "</body></html>\n";
}

}  // namespace report
