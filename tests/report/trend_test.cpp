// The trend section: slopes fitted as the Regression screen fits them, a test that flags about
// one fair history in twenty, and a planted trend found.
#include <gtest/gtest.h>

#include <vector>

#include "report/chance_report.h"
#include "report/report_stores.h"
#include "report/trend/trend_section.h"
#include "report/trend/trend_statistic.h"

namespace report {
namespace {

TEST(TrendTest, SlopesAreTheRegressionScreensLeastSquaresFits) {
  // The screen's worked periods of 7 draws: y = 0,0,0,0,1,1,1 gives b = 6/28 and r = 0.8660254;
  // y = 1,0,0,0,0,0,0 gives b = -0.1071429 and r = -0.6124.
  const NumberTrend rising = FitTrend(std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1, 1});
  EXPECT_NEAR(rising.slope, 6.0 / 28.0, 1e-12);
  EXPECT_NEAR(rising.correlation, 0.8660254, 1e-7);
  EXPECT_EQ(rising.drawn, 3);
  const NumberTrend falling = FitTrend(std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0});
  EXPECT_NEAR(1000.0 * falling.slope, -107.14, 0.005);
  EXPECT_NEAR(falling.correlation, -0.6124, 5e-5);
  // Drawn in none or all of the draws: no slope, no correlation, nothing to judge.
  for (const std::uint8_t value : {0, 1}) {
    const NumberTrend flat = FitTrend(std::vector<std::uint8_t>(7, value));
    EXPECT_EQ(flat.slope, 0.0);
    EXPECT_EQ(flat.p_value, 1.0);
  }
  // The shipped history's number 1 over its last 182 draws, as the screen shows it:
  // Reg.Factor -0.42, Cor -0.0466, {0.217%}.
  const TrendTest shipped = TestTrends(DrawsOf(data::DrawStore::Shipped()), data::BuiltInGame());
  EXPECT_EQ(shipped.draws, 182);
  EXPECT_NEAR(1000.0 * shipped.Trend(1).slope, -0.42, 0.005);
  EXPECT_NEAR(shipped.Trend(1).correlation, -0.0466, 5e-5);
  EXPECT_NEAR(100.0 * shipped.Trend(1).correlation * shipped.Trend(1).correlation, 0.217, 5e-4);
  EXPECT_EQ(shipped.expected_significant, 3.5);
}

TEST(TrendTest, FairHistoriesAreFlaggedAboutOnceInTwenty) {
  // 200 seeded fair histories of 182 draws: each slope is significant about 5 % of the time and
  // a history is flagged about 5 % of the time, once its 70 tests are counted.
  constexpr int kHistories = 200;
  int flagged = 0;
  int significant = 0;
  for (int seed = 0; seed < kHistories; ++seed) {
    const TrendTest test =
        TestTrends(stores::Fair(182, 1000 + static_cast<std::uint32_t>(seed)), data::BuiltInGame());
    flagged += JudgeTrends(test).flagged ? 1 : 0;
    significant += test.significant;
  }
  // Binomial spreads: 14,000 slopes at 5 % give 700 ± 26; 200 histories at 5 % give 10 ± 3.1.
  EXPECT_GT(significant, 620);
  EXPECT_LT(significant, 780);
  EXPECT_GE(flagged, 2);
  EXPECT_LE(flagged, 20);
}

TEST(TrendTest, APlantedTrendIsFlaggedAndNamed) {
  const TrendTest test = TestTrends(stores::Trending(7, 182, 31), data::BuiltInGame());
  const Verdict verdict = JudgeTrends(test);
  EXPECT_TRUE(verdict.flagged) << verdict.sentence;
  EXPECT_EQ(test.most_extreme, 7);
  EXPECT_GT(test.Trend(7).slope, 0.0);
  EXPECT_LT(test.corrected_p_value, kLevel);
  EXPECT_NE(verdict.sentence.find("Number 7's draws rise"), std::string::npos) << verdict.sentence;
  // Only the last 182 draws are fitted: the same trend before 300 fair draws still shows.
  std::vector<data::Draw> longer = stores::Fair(300, 32);
  const std::vector<data::Draw> trending = stores::Trending(7, 182, 31);
  longer.insert(longer.end(), trending.begin(), trending.end());
  EXPECT_EQ(TestTrends(longer, data::BuiltInGame()).Trend(7).slope, test.Trend(7).slope);
}

}  // namespace
}  // namespace report
