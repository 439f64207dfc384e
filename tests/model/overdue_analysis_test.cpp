/*
 * Checks the scores that rise the longer a number stays away, and the bars made from them. One
 * store holds a number that is always drawn, one that is never drawn and one drawn at its average
 * rate; the other store treats the numbers alike. Scores are shifted so that the lowest becomes 0,
 * then scaled to heights in steps of four pixels.
 */
#include "model/overdue_analysis.h"

#include <gtest/gtest.h>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

// Number 2 drawn 26, 14, 6, 4 and 2 times in the five bands, its share of each band's draws.
bool HoldsTwo(int record) {
  // The bands hold 91, 49, 21, 14 and 7 records, and 20/70 of each is 26, 14, 6, 4 and 2.
  return record <= 26 || (record >= 92 && record < 92 + 14) ||
         (record >= 141 && record < 141 + 6) || (record >= 162 && record < 162 + 4) ||
         (record >= 176 && record < 176 + 2);
}

// Number 1 is in every record, 70 in none.
data::DrawStore MixedStore() {
  return analyses::fixtures::RecentStore([](int record) {
    return HoldsTwo(record) ? analyses::fixtures::DrawWith({1, 2}, {70})
                            : analyses::fixtures::DrawWith({1}, {2, 70});
  });
}

TEST(OverdueAnalysisTest, ScoresShiftAndScaleInQuarters) {
  const OverdueAnalysis result = AnalyzeOverdue(MixedStore());

  EXPECT_NEAR(result.lo, -19.1587, 5e-5) << "always drawn";
  // Stored scores are already shifted, so adding lo gives back the raw score.
  EXPECT_NEAR(result.scores[1] + result.lo, -19.1587, 5e-5);
  EXPECT_NEAR(result.scores[2] + result.lo, -2.4127, 5e-5);
  EXPECT_NEAR(result.scores[70] + result.lo, 4.28571, 5e-6) << "never drawn";
  EXPECT_DOUBLE_EQ(result.scores[1], 0.0);
  // hi is the shifted maximum, while lo is raw.
  EXPECT_NEAR(result.hi, 4.28571 + 19.1587, 1e-4);
  EXPECT_EQ(result.scale, 14);

  // A quarter of the scale is 3.5, not 3.
  EXPECT_EQ(result.bars.height[70], 4 * 82);
  EXPECT_EQ(result.bars.height[2], 4 * 58);
  EXPECT_EQ(result.bars.height[1], 0);
  for (int n = 1; n <= 70; ++n) {
    EXPECT_EQ(result.bars.height[n] % 4, 0) << n;
    EXPECT_LE(result.bars.height[n], 328) << n;
  }
}

TEST(OverdueAnalysisTest, EqualScoresGiveNoBars) {
  const OverdueAnalysis result = AnalyzeOverdue(analyses::fixtures::EvenStore());

  EXPECT_NEAR(result.lo, -2.4127, 5e-5) << "every number drawn its share in every band";
  // The raw scores are equal, so the shift leaves exactly 0 and the scale becomes 0 instead of a
  // division by zero.
  EXPECT_EQ(result.hi, 0.0);
  EXPECT_EQ(result.scale, 0);
  for (int n = 1; n <= 70; ++n) {
    EXPECT_EQ(result.scores[n], 0.0) << n;
    EXPECT_EQ(result.bars.height[n], 0) << n;
  }
}

}  // namespace
}  // namespace model
