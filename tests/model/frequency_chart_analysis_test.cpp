/*
 * Checks the frequency chart that counts a store's rows from the first up to a selected one. The
 * selection is a zero-based row index, so index 6 counts seven draws. Tests put known runs into
 * the leading rows, let the others rotate, and compare the counts, ticks and bars. Here the scale
 * stays a fraction, 331 divided by the range, and only the resulting heights are cut to whole
 * pixels.
 */
#include "model/frequency_chart_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/archive_store_fixture.h"

namespace model {
namespace {

using archive::testing::MakeStore;
using archive::testing::RotatingDraws;
using archive::testing::RunOfTwenty;

// Keeps the tick order, so a comparison also checks that the heights rise from the baseline up.
std::vector<int> Heights(const FrequencyChartAnalysis& chart) {
  std::vector<int> heights;
  for (const ScaleTick& tick : chart.ticks) heights.push_back(tick.height);
  return heights;
}

// The first `count` rows draw 1..20; the rest of the store's 200 rows rotate, so only the
// counted prefix decides the chart.
data::DrawStore StoreWithRunsOf1To20(int count) {
  // There are 200 rows and the loop below writes without a bounds check, so count must not exceed
  // 200.
  std::vector<data::Draw> rows = RotatingDraws(200);
  for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = RunOfTwenty(1);
  return MakeStore(rows);
}

TEST(FrequencyChart, SingleDrawStandsAtFullHeight) {
  const data::DrawStore store = StoreWithRunsOf1To20(1);
  const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 0);
  EXPECT_EQ(chart.max_count, 1);
  EXPECT_EQ(chart.min_count, 0);
  // The range is 1 - 0, so one count takes the whole height of 331.
  EXPECT_DOUBLE_EQ(chart.scale, 331.0);
  EXPECT_EQ(chart.label_step, 1);
  ASSERT_EQ(chart.ticks.size(), 1u);
  EXPECT_EQ(chart.ticks[0], (ScaleTick{331, 1, true, "   1"}));
  EXPECT_EQ(chart.min_label, "   0");
  for (int n = 1; n <= 70; ++n) {
    const bool drawn = n <= 20;
    EXPECT_EQ(chart.bars.height[n], drawn ? 331 : 0) << n;
    EXPECT_EQ(chart.bars.guide[n], drawn) << n;
  }
}

TEST(FrequencyChart, SevenDrawsGiveFiveLabelledTicks) {
  std::vector<data::Draw> rows = RotatingDraws(200);
  // Five rows of 1..20 and two of 21..40 leave 41..70 at 0, which sets the range to 5.
  for (int i = 0; i < 7; ++i) rows[static_cast<std::size_t>(i)] = RunOfTwenty(i < 5 ? 1 : 21);
  const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(MakeStore(rows), 6);
  EXPECT_EQ(chart.counts[1], 5);
  EXPECT_EQ(chart.counts[21], 2);
  EXPECT_EQ(chart.counts[41], 0);
  EXPECT_EQ(chart.max_count, 5);
  EXPECT_EQ(chart.min_count, 0);
  EXPECT_DOUBLE_EQ(chart.scale, 66.2);
  EXPECT_EQ(chart.label_step, 1);
  // Multiples of 331 / 5 = 66.2 lose their fraction one by one: 132.4 gives 132 and 264.8 gives
  // 264. Multiplying a scale already cut to 66 would end at 330.
  EXPECT_EQ(Heights(chart), (std::vector<int>{66, 132, 198, 264, 331}));
  for (const ScaleTick& tick : chart.ticks) EXPECT_TRUE(tick.labelled) << tick.value;
  EXPECT_EQ(chart.bars.height[21], 132);
}

TEST(FrequencyChart, LabelsEveryThirdCountAndStopsBelowTheTop) {
  // A range of 46 gives the scale 331/46 and a label every third count.
  const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(StoreWithRunsOf1To20(46), 45);
  EXPECT_EQ(chart.label_step, 3);
  std::vector<int> labelled;
  for (const ScaleTick& tick : chart.ticks) {
    if (tick.labelled) labelled.push_back(tick.value);
    // A tick carries text exactly when it is flagged as labelled.
    EXPECT_EQ(tick.label.empty(), !tick.labelled);
  }
  std::vector<int> multiples_of_three;
  for (int v = 3; v <= 45; v += 3) multiples_of_three.push_back(v);
  EXPECT_EQ(labelled, multiples_of_three);
  // Count 47 would stand at 338, above the highest tick drawn.
  EXPECT_EQ(chart.ticks.back(), (ScaleTick{331, 46, false, ""}));
  // The minimum is 0, so the third tick has the value 3; these labels are padded to four
  // characters.
  EXPECT_EQ(chart.ticks[2].label, "   3");
}

TEST(FrequencyChart, EqualCountsShowStubsOnly) {
  // Every seven rotating rows draw each number twice.
  const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(MakeStore(RotatingDraws(200)), 13);
  // Index 13 counts fourteen rows, two full turns of seven, so each number has 2 · 2 = 4 draws.
  EXPECT_EQ(chart.min_count, 4);
  EXPECT_EQ(chart.max_count, 4);
  // The range of 0 is taken as 1, which avoids a division by zero.
  EXPECT_DOUBLE_EQ(chart.scale, 331.0);
  for (int n = 1; n <= 70; ++n) {
    EXPECT_EQ(chart.bars.height[n], 0) << n;
    EXPECT_FALSE(chart.bars.guide[n]) << n;
  }
  EXPECT_EQ(chart.min_label, "   4");
}

TEST(FrequencyChart, SelectionPastTheStoreCountsOnlyStoredRows) {
  const data::DrawStore store = MakeStore(RotatingDraws(200));
  // Index 199 is the last of the 200 rows, so a larger index must give the same counts.
  EXPECT_EQ(AnalyzeFrequencyChart(store, 500).counts, AnalyzeFrequencyChart(store, 199).counts);
}

}  // namespace
}  // namespace model
