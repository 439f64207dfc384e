// The figures the screens show for the shipped history, recomputed by the screens' own
// computations. A miss names the fact and lists every figure that differs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "model/conjunction_analysis.h"
#include "model/frequency_analysis.h"
#include "model/frequency_chart_analysis.h"
#include "model/overdue_analysis.h"
#include "model/regression_analysis.h"
#include "model/trend_graph_analysis.h"

namespace model {
namespace {

// The store is built on the first call and then shared by all facts, which only read it.
const data::DrawStore& Shipped() {
  static const data::DrawStore store = data::DrawStore::Shipped();
  return store;
}

// These overloads turn a figure into text for a miss. They must stand before the template that
// calls them, since int, bool and std::string bring in no lookup of their own. A bare string
// literal would pick the bool overload, because that conversion ranks above the one to
// std::string.
std::string Text(int value) { return std::to_string(value); }
std::string Text(const std::string& value) { return "\"" + value + "\""; }
std::string Text(platform::Point p) { return "(" + Text(p.x) + "," + Text(p.y) + ")"; }
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(const ScaleTick& t) {
  return "{" + Text(t.value) + " at " + Text(t.height) + ", " + Text(t.label) + "}";
}

// Collects every figure that differs from the expected one.
class Misses {
 public:
  // Both figures share the type T, so a literal has to be wrapped in std::string to be compared
  // with a text member. A miss is recorded and the next figures are still checked.
  template <typename T>
  void Expect(const std::string& what, const T& seen, const T& wanted) {
    if (seen == wanted) return;
    text_.append(text_.empty() ? "" : "; ").append(what).append(" is ").append(Text(seen));
    text_.append(" not ").append(Text(wanted));
  }
  std::string text() const { return text_; }

 private:
  std::string text_;
};

// Rounding to text lets a computed double be compared with the decimals given, so -8.9631 stands
// for every value that rounds to it. The buffer takes 31 characters, and snprintf cuts anything
// longer.
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The numbers 1..70 whose entry equals `value`.
template <typename Array>
std::vector<int> NumbersAt(const Array& values, int value, int skip = 0) {
  // Values are indexed by number, with entry 0 unused, so the array needs 71 entries. A skip of 0
  // leaves out nothing, as the numbers start at 1.
  std::vector<int> at;
  for (int n = 1; n <= 70; ++n) {
    if (n != skip && values[static_cast<std::size_t>(n)] == value) at.push_back(n);
  }
  return at;
}

// An empty list gives an empty text, and the order of the numbers counts.
std::string Join(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text.append(text.empty() ? "" : " ").append(std::to_string(n));
  return text;
}

// Compares the lists as text, so a miss shows both in full.
void ExpectNumbers(Misses& m, const std::string& what, const std::vector<int>& seen,
                   const std::vector<int>& wanted) {
  m.Expect(what, Join(seen), Join(wanted));
}

std::string RecentFrequency() {
  const FrequencyAnalysis f = AnalyzeFrequency(Shipped(), 1);
  Misses m;
  m.Expect("min", f.min, 36);
  m.Expect("max", f.max, 73);
  ExpectNumbers(m, "numbers at min", NumbersAt(f.counts, f.min), {26});
  ExpectNumbers(m, "numbers at max", NumbersAt(f.counts, f.max), {46});
  // 331 / (73 - 36) = 8.9, cut to 8, which puts the bar of 46 at 37 · 8 = 296.
  m.Expect("chart scale", f.chart_scale, 8);
  m.Expect("label every", f.label_every, 3);
  m.Expect("height of the bar of 46", f.bars.height[46], 296);
  m.Expect("baseline label", f.min_label, std::string(" 36"));
  // front() and back() need at least one tick, so an empty list ends the fact with a miss of its
  // own.
  if (f.ticks.empty()) return m.text() + "; no ticks";
  m.Expect("first tick", f.ticks.front().value, 37);
  // Ticks go on above the maximum of 73: 77 stands at 41 · 8 = 328, and 78 would be at 336.
  m.Expect("last tick", f.ticks.back().value, 77);
  m.Expect("last tick height", f.ticks.back().height, 328);
  return m.text();
}

std::string LastWeekFrequency() {
  const FrequencyAnalysis f = AnalyzeFrequency(Shipped(), 5);
  Misses m;
  m.Expect("min", f.min, 0);
  m.Expect("max", f.max, 6);
  // 331 / 6 = 55.2, cut to 55.
  m.Expect("chart scale", f.chart_scale, 55);
  m.Expect("label every", f.label_every, 1);
  return m.text();
}

// The expected texts keep their padding, because they are compared character by character.
struct RegressionRowFigures {
  std::string factor;
  std::string correlation;
  std::string determination;
  std::string frequency;
  platform::Point from;
  platform::Point to;
};

std::string NumberOneRegression(int period, const RegressionRowFigures& want) {
  const RegressionAnalysis r = AnalyzeRegression(Shipped(), 1);
  // Periods count from 1, the array from 0.
  const PeriodRegression& row = r.periods[static_cast<std::size_t>(period - 1)];
  Misses m;
  // Counts the draws over all 182 records, so the figure is the same whichever period is asked
  // for.
  m.Expect("purple lines", r.drawn_count, 59);
  m.Expect("factor", row.factor_text, want.factor);
  m.Expect("correlation", row.correlation_text, want.correlation);
  m.Expect("determination", row.determination_text, want.determination);
  m.Expect("frequency", row.frequency_text, want.frequency);
  m.Expect("line from", row.line_from, want.from);
  m.Expect("line to", row.line_to, want.to);
  return m.text();
}

std::string NumberOneCompanionsOverSixMonths() {
  const ConjunctionAnalysis c = AnalyzeConjunction(Shipped(), 1, 1);
  Misses m;
  m.Expect("D", c.drawn, 59);
  m.Expect("D's word", c.times_text, std::string("Times"));
  m.Expect("min", c.min, 8);
  m.Expect("max", c.max, 22);
  // Number 1 is skipped because it is the tested number, whose own entry is no companion count.
  ExpectNumbers(m, "numbers at min", NumbersAt(c.counts, c.min, 1), {26});
  ExpectNumbers(m, "numbers at max", NumbersAt(c.counts, c.max, 1), {31});
  // 317 / (22 - 8) = 22.6, cut to 22. The bar of 31 is then 14 · 22 = 308 high, and the highest
  // label, 23, stands at 15 · 22 = 330.
  m.Expect("scale", c.scale, 22);
  m.Expect("step", c.step, 1);
  m.Expect("height of the bar of 31", c.bars.height[31], 308);
  m.Expect("height of the bar of 26", c.bars.height[26], 0);
  if (c.ticks.empty()) return m.text() + "; no labels";
  m.Expect("lowest label", c.ticks.front().value, 9);
  m.Expect("highest label", c.ticks.back().value, 23);
  m.Expect("highest label's height", c.ticks.back().height, 330);
  return m.text();
}

std::string NumberOneCompanionsLastWeek() {
  const ConjunctionAnalysis c = AnalyzeConjunction(Shipped(), 1, 5);
  Misses m;
  m.Expect("D", c.drawn, 1);
  m.Expect("D's word", c.times_text, std::string("Time"));
  // With a single draw each companion has the count 1 and stands at the full 317, so the heights
  // alone name the other nineteen numbers of that draw.
  ExpectNumbers(m, "companions", NumbersAt(c.bars.height, 317),
                {5, 8, 12, 14, 15, 16, 24, 31, 33, 37, 38, 41, 52, 59, 60, 65, 66, 69, 70});
  return m.text();
}

std::string OverdueScale() {
  const OverdueAnalysis o = AnalyzeOverdue(Shipped());
  Misses m;
  // lo is the raw lowest score, while hi is measured from it.
  m.Expect("lo", Fixed(o.lo, 4), std::string("-8.9631"));
  m.Expect("hi", Fixed(o.hi, 4), std::string("9.7934"));
  m.Expect("scale", o.scale, 33);
  return m.text();
}

struct NamedHeight {
  int number;
  int height;
};

// The named numbers have the given heights, and every other number stands strictly beyond
// the last of them: above it for the hottest, below it for the coldest.
std::string OverdueEnd(const std::vector<NamedHeight>& named, bool coldest) {
  const OverdueAnalysis o = AnalyzeOverdue(Shipped());
  Misses m;
  // The named numbers are gathered first, so that the loop below can pass over them.
  std::vector<int> listed;
  for (const NamedHeight& h : named) {
    m.Expect("height of " + Text(h.number), o.bars.height[static_cast<std::size_t>(h.number)],
             h.height);
    listed.push_back(h.number);
  }
  // The list must not be empty and must run from the extreme towards the middle, because its last
  // height is the limit for the other numbers.
  const int bound = named.back().height;
  for (int n = 1; n <= 70; ++n) {
    if (std::find(listed.begin(), listed.end(), n) != listed.end()) continue;
    const int h = o.bars.height[static_cast<std::size_t>(n)];
    // The comparison is strict, so an unnamed number level with the last named one is a miss. It
    // reads as "height of 7 beyond 300 is false not true".
    m.Expect("height of " + Text(n) + " beyond " + Text(bound), coldest ? h < bound : h > bound,
             true);
  }
  return m.text();
}

std::string ChartOfAllDraws() {
  // Index 419 is the last of the first 420 draws.
  const FrequencyChartAnalysis c = AnalyzeFrequencyChart(Shipped(), 419);
  Misses m;
  m.Expect("max", c.max_count, 146);
  m.Expect("min", c.min_count, 100);
  ExpectNumbers(m, "numbers at max", NumbersAt(c.counts, c.max_count), {41});
  ExpectNumbers(m, "numbers at min", NumbersAt(c.counts, c.min_count), {15, 28});
  // 331 / (146 - 100) = 7.1957; this chart keeps the fraction.
  m.Expect("scale", Fixed(c.scale, 4), std::string("7.1957"));
  m.Expect("label step", c.label_step, 3);
  m.Expect("lowest label", c.min_label, std::string(" 100"));
  std::vector<int> labelled;
  for (const ScaleTick& t : c.ticks) {
    if (t.labelled) labelled.push_back(t.value);
  }
  // Labels fall on multiples of 3, not on every third tick from the minimum, so the first is 102
  // and not 103.
  ExpectNumbers(m, "labelled ticks", labelled,
                {102, 105, 108, 111, 114, 117, 120, 123, 126, 129, 132, 135, 138, 141, 144});
  // The tick of 146 is the 46th above the minimum of 100, at index 45, so a shorter list has to
  // end the fact here.
  if (c.ticks.size() < 46)
    return m.text() + "; only " + Text(static_cast<int>(c.ticks.size())) + " ticks";
  // Heights are reached by adding the scale up, so a whole product may land one pixel lower.
  m.Expect("tick of 146", c.ticks[45].value, 146);
  m.Expect("tick of 146 about 331 up", std::abs(c.ticks[45].height - 331) <= 1, true);
  return m.text();
}

std::string ChartOfFirstDraw() {
  const FrequencyChartAnalysis c = AnalyzeFrequencyChart(Shipped(), 0);
  Misses m;
  ExpectNumbers(m, "bars 331 high", NumbersAt(c.bars.height, 331),
                {3, 15, 16, 21, 24, 26, 29, 30, 35, 41, 43, 47, 49, 50, 55, 59, 64, 67, 69, 70});
  // The twenty numbers drawn have bars, which leaves 70 - 20 = 50 without.
  m.Expect("stubs", static_cast<int>(NumbersAt(c.bars.height, 0).size()), 50);
  m.Expect("ticks", static_cast<int>(c.ticks.size()), 1);
  // The tick is read only if there is exactly one; any other number is already noted as a miss.
  if (c.ticks.size() == 1) {
    m.Expect("the tick", c.ticks.front(), ScaleTick{331, 1, true, "   1"});
  }
  m.Expect("lowest label", c.min_label, std::string("   0"));
  return m.text();
}

std::string ChartOfFirstSevenDraws() {
  const FrequencyChartAnalysis c = AnalyzeFrequencyChart(Shipped(), 6);
  Misses m;
  m.Expect("max", c.max_count, 5);
  m.Expect("min", c.min_count, 0);
  // Compares with the expected maximum of 5 itself, not with the computed one.
  ExpectNumbers(m, "numbers at max", NumbersAt(c.counts, 5), {3, 26});
  m.Expect("scale", Fixed(c.scale, 4), std::string("66.2000"));
  m.Expect("label step", c.label_step, 1);
  std::vector<int> heights;
  for (const ScaleTick& t : c.ticks) {
    if (t.labelled) heights.push_back(t.height);
  }
  // 5 * 66.2 is whole, so repeated addition may reach 330 instead.
  if (heights.size() == 5 && heights.back() == 330) heights.back() = 331;
  ExpectNumbers(m, "labelled heights", heights, {66, 132, 198, 264, 331});
  return m.text();
}

// Where the trend line of `number` followed from the first draw ends; `slack` allows the pixel
// that repeated addition of 1.2 may lose when the exact end is a whole number.
std::string TrendFromFirstDraw(int number, int end_y, int slack) {
  const TrendGraph t = AnalyzeTrend(Shipped(), 0, 420, number);
  Misses m;
  m.Expect("span", t.span, 420);
  m.Expect("points", static_cast<int>(t.points.size()), 420);
  // back() needs a point; an empty list has already been noted by the count above.
  if (t.points.empty()) return m.text();
  m.Expect("last x", t.points.back().x, 427);
  m.Expect("last y near " + Text(end_y), std::abs(t.points.back().y - end_y) <= slack, true);
  return m.text();
}

// A fact is a name and a function that recomputes it. The function runs only when its test does,
// so filling the table does not load the history.
struct ShippedFact {
  const char* name;
  std::function<std::string()> miss;  // "" when the fact holds
};

// The test library finds this through the type's namespace and prints the name for the parameter
// instead of the object's raw bytes.
void PrintTo(const ShippedFact& fact, std::ostream* out) { *out << fact.name; }

const ShippedFact kFacts[] = {
    {"FrequencyOverSixMonthsFrom36For26To73For46", RecentFrequency},
    {"FrequencyOverTheLastWeekFrom0To6", LastWeekFrequency},
    {"RegressionOfNumberOneOverSixMonths",
     [] {
       // A falling fit: the line starts 20 pixels above its end. The frequency is 59 of 182 draws,
       // 32.42%.
       return NumberOneRegression(
           1, {"  -0.42", " -0.0466", "{ 0.217%}", "32.42%", {48, 277}, {592, 297}});
     }},
    {"RegressionOfNumberOneOverThreeMonths",
     [] {
       // The line starts at x = 3 · 92 + 45 = 321, and 25 of 91 draws make 27.47%.
       return NumberOneRegression(
           2, {"   0.97", "  0.0572", "{ 0.327%}", "27.47%", {321, 286}, {592, 263}});
     }},
    {"RegressionOfNumberOneOverSixWeeks",
     [] {
       return NumberOneRegression(
           3, {"   0.89", "  0.0234", "{ 0.055%}", "30.95%", {468, 239}, {592, 229}});
     }},
    {"RegressionOfNumberOneOverThreeWeeks",
     [] {
       // Records 162..182 are 21 draws, 7 of them with the number. The correlation squared, 0.3003
       // · 0.3003, gives the 9.017%.
       return NumberOneRegression(
           4, {" -23.38", " -0.3003", "{ 9.017%}", "33.33%", {531, 62}, {592, 195}});
     }},
    {"RegressionOfNumberOneOverTheLastWeek",
     [] {
       // One draw in seven, and the slope of 1/28 = 0.03571 places it fifth, one position after
       // the middle.
       return NumberOneRegression(
           5, {"  35.71", "  0.2041", "{ 4.167%}", "14.29%", {573, 228}, {592, 161}});
     }},
    {"CompanionsOfNumberOneOverSixMonths", NumberOneCompanionsOverSixMonths},
    {"CompanionsOfNumberOneInTheLastWeek", NumberOneCompanionsLastWeek},
    {"OverdueRangeAndScale", OverdueScale},
    {"OverdueColdestAre19_13_54_47_57",
     [] {
       // The coldest have the highest bars, so every other number must stay below the 300 of 57.
       return OverdueEnd({{19, 320}, {13, 312}, {54, 304}, {47, 304}, {57, 300}}, true);
     }},
    {"OverdueHottestAre41_51_46_22_23",
     [] {
       // 41 has the lowest score, which the shift puts at 0; every other number must stand above
       // the 96 of 23.
       return OverdueEnd({{41, 0}, {51, 8}, {46, 32}, {22, 84}, {23, 96}}, false);
     }},
    {"ChartOfAllDraws", ChartOfAllDraws},
    {"ChartOfTheFirstDraw", ChartOfFirstDraw},
    {"ChartOfTheFirstSevenDraws", ChartOfFirstSevenDraws},
    {"TrendOf41FromTheFirstDrawEndsNear110", [] { return TrendFromFirstDraw(41, 110, 0); }},
    {"TrendOf15FromTheFirstDrawEndsNear304", [] { return TrendFromFirstDraw(15, 304, 1); }},
};

// Needs no setup of its own, since the facts reach the shared store themselves.
class ShippedHistoryFactsTest : public testing::TestWithParam<ShippedFact> {};

// An empty text means that the fact holds; otherwise the comparison prints the list of misses.
TEST_P(ShippedHistoryFactsTest, Holds) { EXPECT_EQ(GetParam().miss(), "") << GetParam().name; }

INSTANTIATE_TEST_SUITE_P(Facts, ShippedHistoryFactsTest, testing::ValuesIn(kFacts),
                         [](const testing::TestParamInfo<ShippedFact>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // consist of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace model
