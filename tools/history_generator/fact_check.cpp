/*
 * Rebuilds statistics of a draw history straight from its rows and compares each with an expected
 * figure, giving a named result with the value seen. CheckFacts runs the row checks first and goes
 * on only if the rows are well formed, because later steps use row positions and drawn numbers as
 * array indexes. Most steps tally a range of rows with CountRows and look for the numbers at the
 * top or bottom with Extremes. The steps share nothing but the result list, which they append to.
 */
#include "fact_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "regression_row.h"

namespace history_generator {

namespace {

using Counts = std::array<int, kNumbers + 1>;

bool Has(const Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

// Both ends are inclusive, so 0 and 6 cover seven draws. The result is indexed by the number
// itself, and slot 0 stays zero for valid rows.
Counts CountRows(const std::vector<Draw>& rows, int first, int last) {
  Counts counts{};
  for (int i = first; i <= last; ++i) {
    for (std::uint8_t n : rows[static_cast<std::size_t>(i)]) ++counts[n];
  }
  return counts;
}

// Numbers 1..70 (but `skip`) whose count equals the extreme one.
std::vector<int> Extremes(const Counts& counts, bool most, int skip, int* value) {
  // The starting values lie outside any real count, so the first number examined replaces them.
  int best = most ? -1 : 1 << 30;
  for (int n = 1; n <= kNumbers; ++n) {
    if (n == skip) continue;
    const int c = counts[static_cast<std::size_t>(n)];
    best = most ? std::max(best, c) : std::min(best, c);
  }
  std::vector<int> at;
  // Ties can be gathered only once the extreme is final, hence a second pass. It yields ascending
  // numbers, which AddExtreme relies on when it compares lists.
  for (int n = 1; n <= kNumbers; ++n) {
    if (n != skip && counts[static_cast<std::size_t>(n)] == best) at.push_back(n);
  }
  *value = best;
  return at;
}

// For 15 and 28 with value 100 this gives "100 for 15 28".
std::string Describe(const std::vector<int>& numbers, int value) {
  std::string text = std::to_string(value);
  text.append(" for");
  for (int n : numbers) text.append(" ").append(std::to_string(n));
  return text;
}

// Holds only if the value and the complete set of tied numbers both match, so a claim that one
// number is alone at the top fails when a second one ties with it. The default skip of 0 leaves
// out nothing, since numbers start at 1.
void AddExtreme(std::vector<FactResult>& facts, const std::string& name, const Counts& counts,
                bool most, std::vector<int> numbers, int value, int skip = 0) {
  int seen_value = 0;
  const std::vector<int> seen = Extremes(counts, most, skip, &seen_value);
  std::sort(numbers.begin(), numbers.end());
  facts.push_back({name, seen == numbers && seen_value == value, Describe(seen, seen_value)});
}

// Comparing the rounded text tests a figure to just the decimals it is quoted with.
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void AddRows(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  bool valid = rows.size() == kDraws;
  for (const Draw& draw : rows) {
    for (std::size_t j = 0; j < draw.size(); ++j) {
      // Strictly rising neighbours prove order and distinctness at once. The test for j == 0 must
      // come before the read of draw[j - 1].
      valid = valid && draw[j] >= 1 && draw[j] <= kNumbers && (j == 0 || draw[j - 1] < draw[j]);
    }
  }
  // This result has to stay the first one pushed, because CheckFacts reads it through front() to
  // decide whether to go on.
  facts.push_back({"every draw holds 20 distinct ascending numbers 1..70", valid, ""});
  for (const FixedRow& fixed : kFixedRows) {
    facts.push_back({"draw of offset " + std::to_string(fixed.day_offset) + " as given",
                     rows[static_cast<std::size_t>(fixed.day_offset)] == fixed.numbers, ""});
  }
}

void AddCounts(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  const Counts all = CountRows(rows, 0, kDraws - 1);
  AddExtreme(facts, "whole archive: 41 alone most frequent, 146 times", all, true, {41}, 146);
  AddExtreme(facts, "whole archive: 15 and 28 least frequent, 100 times", all, false, {15, 28},
             100);
  const Counts opening = CountRows(rows, 0, kOpeningDraws - 1);
  AddExtreme(facts, "offsets 0..6: 3 and 26 most frequent, 5 times", opening, true, {3, 26}, 5);
  // Only the value matters here; which numbers were missed, and how many, is left open.
  int least = 0;
  Extremes(opening, false, 0, &least);
  facts.push_back({"offsets 0..6: least count 0", least == 0, std::to_string(least)});

  const Counts recent = CountRows(rows, kFirstRecentRow, kDraws - 1);
  AddExtreme(facts, "recent window: 26 alone least frequent, 36 times", recent, false, {26}, 36);
  AddExtreme(facts, "recent window: 46 alone most frequent, 73 times", recent, true, {46}, 73);
  // The last seven rows. A top count of 6 also means that no number appears in all seven.
  const Counts week = CountRows(rows, kDraws - 7, kDraws - 1);
  int top = 0, bottom = 0;
  Extremes(week, true, 0, &top);
  Extremes(week, false, 0, &bottom);
  facts.push_back({"last week: counts from 0 to 6", top == 6 && bottom == 0,
                   std::to_string(bottom) + ".." + std::to_string(top)});
}

// Flag i belongs to row kFirstRecentRow + i, so positions in the result are zero-based within the
// recent window.
std::vector<std::uint8_t> TestedFlags(const std::vector<Draw>& rows) {
  std::vector<std::uint8_t> flags;
  for (int i = kFirstRecentRow; i < kDraws; ++i) {
    flags.push_back(Has(rows[static_cast<std::size_t>(i)], kTestedNumber) ? 1 : 0);
  }
  return flags;
}

void AddRegression(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  const std::vector<std::uint8_t> flags = TestedFlags(rows);
  int drawn = 0;
  for (std::uint8_t f : flags) drawn += f;
  facts.push_back({"number 1 drawn 59 times in the recent window", drawn == kTestedRecentCount,
                   std::to_string(drawn)});
  for (int p = 1; p <= 5; ++p) {
    // PeriodStart counts from 1, while the flags count from 0. The subspan has no length, so every
    // period runs on to the last draw and the periods overlap.
    const auto start = static_cast<std::size_t>(PeriodStart(p) - 1);
    const RegressionRow row = ComputeRegressionRow(std::span(flags).subspan(start), p);
    const RegressionFigures& want = kTestedRegression[static_cast<std::size_t>(p - 1)];
    const bool holds = row.factor == want.factor && row.correlation == want.correlation &&
                       row.determination == want.determination && row.frequency == want.frequency &&
                       row.line_left_y == want.line_left_y;
    // A row marked fragile fails the fact even when all its figures match.
    facts.push_back({"regression of number 1, period " + std::to_string(p), holds && !row.fragile,
                     row.factor + " " + row.correlation + " {" + row.determination + "} " +
                         row.frequency + " y " + std::to_string(row.line_left_y)});
  }
}

// Tallies only the draws that hold the tested number. Its own slot therefore counts those draws,
// which is why it is skipped when looking for extremes and why the last check can read it as the
// number of such draws in the final week.
void AddConjunction(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  Counts companions{};
  Counts last_week{};
  for (int i = kFirstRecentRow; i < kDraws; ++i) {
    const Draw& draw = rows[static_cast<std::size_t>(i)];
    if (!Has(draw, kTestedNumber)) continue;
    for (std::uint8_t n : draw) {
      ++companions[n];
      if (i >= kDraws - 7) ++last_week[n];
    }
  }
  AddExtreme(facts, "companions of 1, period 1: 26 alone fewest, 8", companions, false, {26}, 8,
             kTestedNumber);
  AddExtreme(facts, "companions of 1, period 1: 31 alone most, 22", companions, true, {31}, 22,
             kTestedNumber);
  std::vector<int> with_one;
  // Starts at 2 to leave out the tested number 1. One draw then contributes the other 19 numbers.
  for (int n = 2; n <= kNumbers; ++n) {
    if (last_week[static_cast<std::size_t>(n)] > 0) with_one.push_back(n);
  }
  const std::vector<int> listed = {5,  8,  12, 14, 15, 16, 24, 31, 33, 37,
                                   38, 41, 52, 59, 60, 65, 66, 69, 70};
  facts.push_back({"companions of 1, period 5: drawn once, with the listed 19",
                   last_week[kTestedNumber] == 1 && with_one == listed,
                   std::to_string(last_week[kTestedNumber])});
}

void AddOverdue(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  std::array<double, kNumbers + 1> score{};
  for (int p = 1; p <= 5; ++p) {
    // Unlike the regression periods, these bands do not overlap: each stops just before the next
    // begins. The 2 taken off below is one for the zero-based row and one for the inclusive end.
    const int first = kFirstRecentRow + PeriodStart(p) - 1;
    const int last = kFirstRecentRow + PeriodStart(p + 1) - 2;
    const Counts band = CountRows(rows, first, last);
    for (int n = 1; n <= kNumbers; ++n) {
      // Being drawn more often than 2/7 lowers the score, and higher bands weigh more. A ratio of
      // 0.5 in band 5 changes it by -5 * (0.5 - 0.285714), about -1.0714.
      score[static_cast<std::size_t>(n)] -=
          p * (band[static_cast<std::size_t>(n)] /
                   static_cast<double>(kPeriodHalf[static_cast<std::size_t>(p)]) -
               0.285714);
    }
  }
  // The low end starts at 0 and so can never be positive, while the high end starts from a real
  // score.
  double lo = 0, hi = score[1];
  for (int n = 1; n <= kNumbers; ++n) {
    lo = std::min(lo, score[static_cast<std::size_t>(n)]);
    hi = std::max(hi, score[static_cast<std::size_t>(n)]);
  }
  for (double& s : score) s -= lo;
  hi -= lo;
  // From here hi is the whole span. With 9.7934 the quotient is about 33.8, which is cut to 33.
  const int scale = static_cast<int>(331 / hi);
  facts.push_back({"overdue: lo -8.9631, hi 9.7934, scale 33",
                   Fixed(lo, 4) == "-8.9631" && Fixed(hi, 4) == "9.7934" && scale == 33,
                   Fixed(lo, 4) + " " + Fixed(hi, 4) + " " + std::to_string(scale)});
  std::array<int, kNumbers + 1> quarter{};
  for (int n = 1; n <= kNumbers; ++n) {
    // Heights move in steps of 4, so the truncation happens in quarter units. At scale 33 a score
    // of 9.7934 gives 9.7934 * 8.25 = 80.8, cut to 80, a height of 320.
    quarter[static_cast<std::size_t>(n)] =
        static_cast<int>(score[static_cast<std::size_t>(n)] * (scale / 4.0));
  }
  for (const OverdueHeight& h : kOverdueHeights) {
    const int seen = quarter[static_cast<std::size_t>(h.number)];
    facts.push_back({"overdue height of " + std::to_string(h.number) + " is " +
                         std::to_string(4 * h.quarter_height),
                     seen == h.quarter_height, std::to_string(4 * seen)});
  }
  bool others_between = true;
  for (int n = 1; n <= kNumbers; ++n) {
    const bool named = std::any_of(kOverdueHeights.begin(), kOverdueHeights.end(),
                                   [n](const OverdueHeight& h) { return h.number == n; });
    const int q = quarter[static_cast<std::size_t>(n)];
    if (!named)
      others_between = others_between && q >= kOverdueOtherLowest && q <= kOverdueOtherHighest;
  }
  facts.push_back({"overdue: every other number above 96 and below 300", others_between, ""});
}

// The trend line's end for a number followed from the first draw.
int TrendEnd(const std::vector<Draw>& rows, int number) {
  // Each hit lowers the level by 3 and each miss raises it by 1.2. Over 420 draws, 146 hits give
  // 220 - 438 + 328.8 = 110.8, cut to 110.
  double level = 220.0;
  for (const Draw& draw : rows) level += Has(draw, number) ? -3.0 : 1.2;
  return static_cast<int>(level);
}

void AddTrend(std::vector<FactResult>& facts, const std::vector<Draw>& rows) {
  const int hot = TrendEnd(rows, kHottestNumber);
  const int cold = TrendEnd(rows, kColdestNumbers[0]);
  // With 100 hits the exact end is 304, where accumulated rounding can fall just below and be cut
  // to 303, so the cold number gets a tolerance of 1.
  facts.push_back({"trend from offset 0: 41 ends near y 110, 15 near y 304",
                   hot == 110 && std::abs(cold - 304) <= 1,
                   std::to_string(hot) + " " + std::to_string(cold)});
}

}  // namespace

std::vector<FactResult> CheckFacts(const std::vector<Draw>& rows) {
  std::vector<FactResult> facts;
  AddRows(facts, rows);
  // AddRows always pushes at least one result, so front() exists. The results for the fixed rows
  // are still returned on this early exit.
  if (!facts.front().holds) return facts;
  AddCounts(facts, rows);
  AddRegression(facts, rows);
  AddConjunction(facts, rows);
  AddOverdue(facts, rows);
  AddTrend(facts, rows);
  return facts;
}

}  // namespace history_generator
