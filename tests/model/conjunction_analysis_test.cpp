/*
 * Checks how often other numbers come in the same draw as a tested number, and the chart drawn
 * from those counts. The chart cases place hand-made draws in a store with WithTestedDraws, run
 * AnalyzeConjunction for one period and compare scale, ticks, labels and bars. The expected
 * figures hang together: a bar is a companion's count less the smallest count, times the scale,
 * and the scale is 317 pixels divided by the span of counts, rounded down. The click case needs no
 * store and maps pixels straight to numbers.
 */
#include "model/conjunction_analysis.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

using analyses::fixtures::CycleDraw;
using analyses::fixtures::DrawWith;
using analyses::fixtures::Numbers;
using analyses::fixtures::RecentStore;

// The highest number of the pool, so loops that run while n < kTested visit all the possible
// companions.
constexpr int kTested = 70;

// Records the tested number is not in hold 1..20.
data::DrawStore WithTestedDraws(int first_record, std::vector<data::Draw> tested_draws) {
  // The lambda reads tested_draws by reference; the by-value parameter stays alive until
  // RecentStore has returned.
  return RecentStore([&](int record) {
    const int i = record - first_record;
    // Records before first_record or past the end of the list take the filler draw, so an empty
    // list gives a history without the tested number.
    if (i >= 0 && i < static_cast<int>(tested_draws.size())) {
      return tested_draws[static_cast<std::size_t>(i)];
    }
    return DrawWith(Numbers(1, 20));
  });
}

void ExpectBars(const ConjunctionAnalysis& result, const std::function<int(int)>& height_of) {
  for (int n = 1; n < kTested; ++n) {
    EXPECT_EQ(result.bars.height[n], height_of(n)) << n;
    // A guide is expected exactly where the bar has a height, so a companion at the minimum count
    // has neither.
    EXPECT_EQ(result.bars.guide[n], height_of(n) != 0) << n;
  }
  EXPECT_EQ(result.counts[kTested], 0) << "the tested number gets no bar";
}

TEST(ConjunctionAnalysisTest, NeverDrawnShowsStubsOnAFullScale) {
  const ConjunctionAnalysis result = AnalyzeConjunction(WithTestedDraws(1, {}), kTested, 1);
  EXPECT_EQ(result.drawn, 0);
  EXPECT_EQ(result.times_text, "Times");
  EXPECT_EQ(result.drawn_text, "  0");
  EXPECT_EQ(result.min, 0);
  // With no companion at all the maximum is still 1, which keeps the span at 1 and the scale at
  // 317 / 1.
  EXPECT_EQ(result.max, 1);
  EXPECT_EQ(result.scale, 317);
  EXPECT_EQ(result.step, 1);
  EXPECT_EQ(result.ticks, (std::vector<ScaleTick>{{317, 1, true, "  1"}}));  // label y 30
  EXPECT_EQ(result.min_label, "  0");
  ExpectBars(result, [](int) { return 0; });
}

TEST(ConjunctionAnalysisTest, DrawnOnceRaisesItsCompanionsToTheTop) {
  const ConjunctionAnalysis result =
      AnalyzeConjunction(WithTestedDraws(182, {DrawWith({kTested}, Numbers(1, 20))}), kTested, 5);
  EXPECT_EQ(result.drawn, 1);
  EXPECT_EQ(result.times_text, "Time");
  EXPECT_EQ(result.scale, 317);
  // The second argument of DrawWith lists numbers to leave out: without 1..20, the 19 places
  // beside 70 go to 21..39.
  ExpectBars(result, [](int n) { return n >= 21 && n <= 39 ? 317 : 0; });
}

TEST(ConjunctionAnalysisTest, PastWeekDrawnTwice) {
  const ConjunctionAnalysis result = AnalyzeConjunction(
      WithTestedDraws(181, {DrawWith({kTested}), DrawWith({kTested}, Numbers(10, 10))}), kTested,
      5);
  // 1..9 with both draws, 10..19 with the first, 20..29 with the second.
  EXPECT_EQ(result.drawn, 2);
  EXPECT_EQ(result.drawn_text, "  2");
  // The span is 2 - 0, and 317 / 2 rounds down to 158, so the tallest bar is 2 · 158 = 316 and not
  // 317.
  EXPECT_EQ(result.scale, 158);
  EXPECT_EQ(result.step, 1);
  EXPECT_EQ(result.ticks, (std::vector<ScaleTick>{{158, 1, true, "  1"}, {316, 2, true, "  2"}}));
  ExpectBars(result, [](int n) { return n <= 9 ? 316 : n <= 29 ? 158 : 0; });
  EXPECT_EQ(result.title, "Past Week - 7 Draws");
}

TEST(ConjunctionAnalysisTest, LabelsStopBelow340Pixels) {
  // 27 draws with the tested number: 1 in the first 25, and blocks of a cycle over 2..69 that
  // give twelve numbers 8 companions and the rest 7.
  std::vector<int> cycle = Numbers(2, 68);
  std::vector<data::Draw> draws;
  int position = 0;
  for (int i = 0; i < 27; ++i) {
    const bool with_one = i < 25;
    // Either way a draw holds 20 numbers: 70, 1 and 18 of the cycle, or 70 and 19 of the cycle.
    // That makes 25 · 18 + 2 · 19 = 488 = 7 · 68 + 12 places for the 68 numbers of the cycle.
    const int count = with_one ? 18 : 19;
    draws.push_back(CycleDraw(cycle, position, count,
                              with_one ? std::vector<int>{kTested, 1} : std::vector<int>{kTested}));
    // Each block starts where the last one ended; without this the counts would not stay within
    // one of each other.
    position += count;
  }
  const ConjunctionAnalysis result = AnalyzeConjunction(WithTestedDraws(10, draws), kTested, 1);

  EXPECT_EQ(result.drawn, 27);
  EXPECT_EQ(result.min, 7);
  EXPECT_EQ(result.max, 25);
  // The span is 25 - 7 = 18, and 317 / 18 rounds down to 17.
  EXPECT_EQ(result.scale, 17);
  EXPECT_EQ(result.step, 1);
  // Ticks stand at multiples of 17 below 340: 19 · 17 = 323 is the last, as 20 · 17 = 340 is no
  // longer below the limit. The top tick therefore reads 7 + 19 = 26, one more than the maximum.
  ASSERT_EQ(result.ticks.size(), 19u);
  EXPECT_EQ(result.ticks.front(), (ScaleTick{17, 8, true, "  8"}));
  EXPECT_EQ(result.ticks.back(), (ScaleTick{323, 26, true, " 26"}));
  EXPECT_EQ(result.min_label, "  7");
  EXPECT_EQ(result.bars.height[1], 18 * 17);
}

TEST(ConjunctionAnalysisTest, EqualCompanionCountsUseTheFullScale) {
  // 69 draws with the tested number, each with the next 19 of the cycle 1..69: every other
  // number is drawn with it exactly 19 times.
  const std::vector<int> cycle = Numbers(1, 69);
  std::vector<data::Draw> draws;
  // The start runs up to 19 · 68 = 1292, far past the 69 entries, so CycleDraw has to wrap round.
  // The 69 · 19 places are exactly 19 passes through the cycle.
  for (int i = 0; i < 69; ++i) draws.push_back(CycleDraw(cycle, 19 * i, 19, {kTested}));
  const ConjunctionAnalysis result = AnalyzeConjunction(WithTestedDraws(100, draws), kTested, 1);

  EXPECT_EQ(result.drawn, 69);
  EXPECT_EQ(result.min, 19);
  EXPECT_EQ(result.max, 19);
  // A span of 0 cannot divide 317; the scale is that of a span of 1, and the single tick reads 19
  // + 1 = 20.
  EXPECT_EQ(result.scale, 317);
  EXPECT_EQ(result.step, 1);
  EXPECT_EQ(result.ticks, (std::vector<ScaleTick>{{317, 20, true, " 20"}}));
  ExpectBars(result, [](int) { return 0; });
}

TEST(ConjunctionAnalysisTest, ClickSelectsTheColumnInsideTheChart) {
  struct Case {
    int x;
    int y;
    std::optional<int> number;
  };
  // Columns are 8 pixels wide from x = 44, so 300 falls in column (300 - 44) / 8 + 1 = 33. The
  // pairs at 43/44, 603/604, 30/31 and 392/393 pin the first and last pixel on each side.
  const Case cases[] = {
      {44, 200, 1},   {51, 200, 1},  {52, 200, 2},   {603, 200, 70}, {300, 31, 33},
      {300, 392, 33}, {43, 200, {}}, {604, 200, {}}, {300, 30, {}},  {300, 393, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConjunctionNumberAt(c.x, c.y, 70), c.number) << c.x << "," << c.y;
  }
  EXPECT_EQ(ConjunctionClickNumber(52, 70), 2);
  EXPECT_EQ(ConjunctionClickNumber(kNoConjunctionClick, 70), std::nullopt);
  // 90 columns of 6 pixels fill 540 of the 560 pixels, centred: from 54 to 593.
  EXPECT_EQ(ConjunctionClickNumber(53, 90), std::nullopt);
  // With 10 pixels left free on each side, column 1 starts at 44 + 10 = 54.
  EXPECT_EQ(ConjunctionClickNumber(54, 90), 1);
  EXPECT_EQ(ConjunctionClickNumber(593, 90), 90);
  EXPECT_EQ(ConjunctionClickNumber(594, 90), std::nullopt);
}

}  // namespace
}  // namespace model
