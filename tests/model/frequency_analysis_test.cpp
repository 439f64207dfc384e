/*
 * Checks the chart of how often each number is drawn within a period of the recent records. Each
 * test builds a store with known counts, runs the analysis for a period number and compares
 * counts, scale, ticks and bars. The scale is 331 divided by the range of counts and cut to whole
 * pixels, and bars measure the count above the minimum.
 */
#include "model/frequency_analysis.h"

#include <gtest/gtest.h>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

using analyses::fixtures::DrawWith;
using analyses::fixtures::Numbers;
using analyses::fixtures::RecentStore;

// Records 92..182 (Period 2): 41..60 in record 92, 51..70 in record 93, then 1..20 in the 45
// even records and 21..40 in the 44 odd ones, so the counts run from 1 to 45.
data::DrawStore SpreadStore() {
  // Records before 92 fall through to 1..20 too. Counting them would raise the count of 1 from 45
  // to 136, so the store also shows whether the period's start is kept.
  return RecentStore([](int record) {
    if (record == 92) return DrawWith(Numbers(41, 20));
    if (record == 93) return DrawWith(Numbers(51, 20));
    if (record >= 94 && record % 2 == 1) return DrawWith(Numbers(21, 20));
    return DrawWith(Numbers(1, 20));
  });
}

TEST(FrequencyAnalysisTest, ScalesTheRangeAndLabelsMultiplesOfLabelEvery) {
  const FrequencyAnalysis result = AnalyzeFrequency(SpreadStore(), 2);

  EXPECT_EQ(result.counts[1], 45);
  EXPECT_EQ(result.counts[21], 44);
  EXPECT_EQ(result.counts[41], 1);
  EXPECT_EQ(result.counts[55], 2);
  EXPECT_EQ(result.max, 45);
  EXPECT_EQ(result.min, 1);
  EXPECT_EQ(result.chart_scale, 7);  // 331 / 44 = 7.52
  // At 7 pixels a count, labels three counts apart stand 21 pixels apart.
  EXPECT_EQ(result.label_every, 3);
  EXPECT_EQ(result.title, "Past 3 Months - 91 Draws");
  EXPECT_EQ(result.min_label, "  1");

  // Ticks go on to the last height below 335; labels follow the value, not the step count.
  ASSERT_EQ(result.ticks.size(), 47u);
  // The first tick is one above the minimum, so tick 0 has the value 2. Labelling by step would
  // mark the third tick, value 4, instead of the value 3.
  EXPECT_EQ(result.ticks[0], (ScaleTick{7, 2, false, ""}));
  EXPECT_EQ(result.ticks[1], (ScaleTick{14, 3, true, "  3"}));
  EXPECT_EQ(result.ticks[2], (ScaleTick{21, 4, false, ""}));
  // 47 · 7 = 329, and the next tick would stand at 336.
  EXPECT_EQ(result.ticks.back(), (ScaleTick{329, 48, true, " 48"}));

  EXPECT_EQ(result.bars.height[1], 44 * 7);
  EXPECT_TRUE(result.bars.guide[1]);
  EXPECT_EQ(result.bars.height[55], 7);
  EXPECT_TRUE(result.bars.guide[55]);
  EXPECT_EQ(result.bars.height[41], 0) << "a minimum count has no bar, only the stub";
  EXPECT_FALSE(result.bars.guide[41]);
}

TEST(FrequencyAnalysisTest, CountsOnlyTheRecordsOfThePeriod) {
  struct Case {
    int period;
    int count_of_1;
    int chart_scale;
    int label_every;
    const char* title;
  };
  // The last 7 records hold 1..20, the others 21..40.
  const data::DrawStore store = RecentStore(
      [](int record) { return DrawWith(record >= 176 ? Numbers(1, 20) : Numbers(21, 20)); });
  // 331 / 175 = 1.9 is cut to 1, and 331 / 7 = 47.3 to 47. Periods 6 and 0 count nothing, so their
  // range of 0 is charted as 1 at the full 331.
  const Case cases[] = {
      {1, 7, 1, 17, "Past 6 Months - 182 Draws"},  // 0 to 175
      {5, 7, 47, 1, "Past Week - 7 Draws"},        // 0 to 7
      {6, 0, 331, 1, ""},                          // no recent records; an all-zero chart
      {0, 0, 331, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    const FrequencyAnalysis result = AnalyzeFrequency(store, c.period);
    EXPECT_EQ(result.counts[1], c.count_of_1);
    EXPECT_EQ(result.chart_scale, c.chart_scale);
    EXPECT_EQ(result.label_every, c.label_every);
    EXPECT_EQ(result.title, c.title);
  }
}

TEST(FrequencyAnalysisTest, EqualCountsChartAsARangeOfOne) {
  const FrequencyAnalysis result = AnalyzeFrequency(analyses::fixtures::EvenStore(), 5);

  // Seven draws of twenty spread evenly over 70 numbers give 7 · 20 / 70 = 2 each.
  EXPECT_EQ(result.max, 2);
  EXPECT_EQ(result.min, 2);
  EXPECT_EQ(result.chart_scale, 331);
  EXPECT_EQ(result.label_every, 1);
  // The one tick stands a count above the minimum, where no bar reaches; a second would be at 662.
  EXPECT_EQ(result.ticks, (std::vector<ScaleTick>{{331, 3, true, "  3"}}));
  for (int n = 1; n <= 70; ++n) {
    EXPECT_EQ(result.bars.height[n], 0) << n;
    EXPECT_FALSE(result.bars.guide[n]) << n;
  }
}

}  // namespace
}  // namespace model
