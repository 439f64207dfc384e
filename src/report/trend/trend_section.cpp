/*
 * Puts the trend test into words, HTML and JSON. The small helpers build phrases that the verdict,
 * the text and the page share, so a change to one shows up in several places. JudgeTrends decides
 * by the p-value corrected over the whole pool, while the count of significant slopes is
 * uncorrected and only gives context. The section holds a reference to the test, which must
 * outlive it.
 */
#include "report/trend/trend_section.h"

#include <string>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/detectable_bias.h"
#include "report/trend/trend_chart.h"

namespace report {
namespace {

// The slope as the Regression screen's factor shows it, per 1,000 draws, with its sign.
std::string SlopeText(double slope) {
  const std::string figure = FigureText(1000.0 * slope, 2);
  // The sign is chosen from the formatted text, not from the slope, so a small rise that is shown
  // as "0" gets no plus.
  return (figure.front() == '-' || figure == "0" ? "" : "+") + figure + " per 1,000 draws";
}

std::string StretchText(const TrendTest& test) { return "the last " + DrawsText(test.draws); }

// Each slope is held to the level by itself here, so some are expected to pass: 70 numbers at 5 %
// make 3.5 by chance.
std::string CountText(const TrendTest& test) {
  return std::to_string(test.significant) + " of the " + std::to_string(test.pool) +
         (test.significant == 1 ? " slopes is" : " slopes are") + " significant at " +
         Fixed(100.0 * kLevel, 0) + " %, where chance makes " +
         FigureText(test.expected_significant, 1);
}

// Uses the level of one test among the pool's, so that the slope named as detectable matches the
// corrected test the verdict applies.
double SlopeShown(const TrendTest& test) {
  return DetectableSlope(test.draws, test.share, LevelOfEach(kLevel, test.pool));
}

std::string SlopeShownText(const TrendTest& test) {
  const double slope = SlopeShown(test);
  // A slope that is not finite means no trend could be shown, and it must not reach the number
  // formatting below.
  if (!std::isfinite(slope)) return "too few draws to show a trend";
  return StretchText(test) + " would show a number whose chance rises or falls steadily by " +
         FigureText(1000.0 * slope, 2) + " per 1,000 draws (" + Fixed(100.0 * kPower, 0) +
         " % of the time)";
}

// For the example in the text, r is about 0.0466 either way, since 0.0466 squared is 0.00217.
const char kBracket[] =
    "The Regression screen's bracket, such as {0.217%}, is the squared correlation, r squared, in "
    "percent: the share of a number's ups and downs that its line accounts for.";

}  // namespace

Verdict JudgeTrends(const TrendTest& test) {
  // The same limit as in FitTrend and tested(): below three draws no line is fitted and the trends
  // keep their defaults.
  if (test.draws < 3) return {false, "Too few draws to fit a trend."};
  const NumberTrend& steepest = test.Trend(test.most_extreme);
  // Kept in lower case for the middle of the unflagged sentence; the flagged one starts with it
  // and capitalises it.
  const std::string number = "number " + std::to_string(steepest.number) + "'s";
  if (test.corrected_p_value < kLevel) {
    return {true, Capitalise(number) + " draws " + (steepest.slope > 0 ? "rise" : "fall") +
                      " over " + StretchText(test) +
                      " more steeply than chance makes any number's: " + SlopeText(steepest.slope) +
                      " (chance " + ChanceText(test.corrected_p_value) + " over the " +
                      std::to_string(test.pool) + " numbers); " + CountText(test) + "."};
  }
  return {false, "No number's draws rise or fall beyond chance over " + StretchText(test) + ": " +
                     CountText(test) + ", and the steepest, " + number + " at " +
                     SlopeText(steepest.slope) + ", comes out that steep by chance " +
                     ChanceText(test.corrected_p_value) + " of the time over the " +
                     std::to_string(test.pool) +
                     " numbers; the Regression screen's lines are chance at work, and " +
                     SlopeShownText(test) + "."};
}

void TrendSection::WriteText(std::ostream& out) const {
  out << "Trend: each number's least-squares slope over " << StretchText(test_)
      << ", as the Regression screen fits it\n";
  // Valid even without draws: most_extreme starts at 1 and the test holds an entry for each number
  // of the pool.
  const NumberTrend& steepest = test_.Trend(test_.most_extreme);
  WriteWrapped(out, "  ",
               CountText(test_) + "; steepest: number " + std::to_string(steepest.number) + ", " +
                   SlopeText(steepest.slope) + ", p-value " + PValueText(steepest.p_value) + ", " +
                   PValueText(test_.corrected_p_value) + " over the " + std::to_string(test_.pool) +
                   " numbers",
               "    ");
  WriteWrapped(out, "  ", kBracket, "    ");
  WriteVerdict(out, verdict());
}

void TrendSection::WriteHtml(std::ostream& out) const {
  const NumberTrend& steepest = test_.Trend(test_.most_extreme);
  // The id must stay equal to key(), which is the section's anchor on the page.
  out << "<section id=\"trend\"><h2>Trends</h2>\n"
         "<p class=\"lead\">Each number's draws over "
      << StretchText(test_)
      << " (1 when drawn, 0 when not) against time, fitted by least squares as the Regression "
         "screen fits its lines. Fair draws give every order of a number's draws alike, so a "
         "slope is judged against the slopes of those orders. "
      << EscapeHtml(CountText(test_)) << "; the steepest is number " << steepest.number << "'s, "
      << EscapeHtml(SlopeText(steepest.slope)) << ", " << EscapeHtml(PEqualsText(steepest.p_value))
      << ", or " << PValueText(test_.corrected_p_value) << " once all " << test_.pool
      << " numbers are counted.</p>\n";
  out << VerdictParagraph(verdict());
  out << "<figure>" << TrendChart(test_) << "</figure>\n";
  out << "<p class=\"lead\">" << EscapeHtml(kBracket) << "</p></section>\n";
}

nlohmann::ordered_json TrendSection::Detectable() const {
  // The value is the raw slope per draw and the text gives it per 1,000 draws, so 0.002 in the one
  // reads as 2 in the other.
  return DetectableJson(SlopeShown(test_), "slope_per_draw",
                        Capitalise(SlopeShownText(test_)) + ".");
}

nlohmann::ordered_json TrendSection::Json() const {
  nlohmann::ordered_json slopes = nlohmann::ordered_json::array();
  // The trends are in number order, so the slope at index 0 belongs to number 1.
  for (const NumberTrend& trend : test_.trends) slopes.push_back(trend.slope);
  const NumberTrend& steepest = test_.Trend(test_.most_extreme);
  return {{"draws", test_.draws},
          {"slopes", slopes},
          {"significant", test_.significant},
          {"expected_significant", test_.expected_significant},
          {"most_extreme",
           {{"number", steepest.number},
            {"slope", steepest.slope},
            {"p_value", test_.corrected_p_value}}}};
}

}  // namespace report
