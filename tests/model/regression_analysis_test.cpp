/*
 * Checks the straight-line fits of a tested number's draws over five periods that all end at
 * record 182. A helper puts the number into chosen records, each record counts as 1 or 0, and the
 * fit gives the slope, correlation and line for each period. The texts show the slope times 1000,
 * the correlation, its square in percent and the share of draws. Tests compare these with
 * hand-worked values, including flat and undefined fits.
 */
#include "model/regression_analysis.h"

#include <gtest/gtest.h>

#include <set>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

// Draws are filled from the low numbers up, so 70 is absent unless it is asked for.
constexpr int kTested = 70;

// A store in which the tested number is drawn in exactly the given records.
data::DrawStore DrawnIn(std::set<int> records) {
  return analyses::fixtures::RecentStore([&](int record) {
    // The two branches differ only in 70, so the chosen records alone decide the fit.
    return records.count(record) ? analyses::fixtures::DrawWith({kTested})
                                 : analyses::fixtures::DrawWith({});
  });
}

struct RowCase {
  const char* name;
  std::set<int> drawn_in;
  const char* factor;
  const char* correlation;
  const char* determination;
  const char* frequency;
  platform::Point from;
};

// Period 5 covers records 176..182; its line ends at (592,161).
TEST(RegressionAnalysisTest, PastWeekRows) {
  // The positions 1..7 have the mean 4 and a squared spread of 28. Drawn only at position 1, the
  // slope is (1 - 4) / 28 = -0.10714, shown as -107.14. Screen y grows downwards, so a falling
  // line starts above its end, here at y -41.
  const RowCase cases[] = {
      {"last three of seven",
       {180, 181, 182},
       " 214.29",
       "  0.8660",
       "{75.000%}",
       "42.86%",
       {573, 565}},
      {"only the oldest of seven", {176}, "-107.14", " -0.6124", "{37.500%}", "14.29%", {573, -41}},
      {"every other draw",
       {177, 179, 181},
       "   0.00",
       "  0.0000",
       "{ 0.000%}",
       "42.86%",
       {573, 161}},
      {"all seven",
       {176, 177, 178, 179, 180, 181, 182},
       "   0.00",
       "  --.---",
       "{--.---%}",
       "100.00%",
       {573, 161}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The array starts at 0, so index 4 is period 5.
    const PeriodRegression week = AnalyzeRegression(DrawnIn(c.drawn_in), kTested).periods[4];
    EXPECT_EQ(week.factor_text, c.factor);
    EXPECT_EQ(week.correlation_text, c.correlation);
    EXPECT_EQ(week.determination_text, c.determination);
    EXPECT_EQ(week.frequency_text, c.frequency);
    EXPECT_EQ(week.line_from, c.from);
    EXPECT_EQ(week.line_to, (platform::Point{592, 161}));
    EXPECT_EQ(week.row_y, 78);
    EXPECT_EQ(week.label, "Past Week");
  }
}

TEST(RegressionAnalysisTest, WorkedExampleFigures) {
  const RegressionAnalysis result = AnalyzeRegression(DrawnIn({180, 181, 182}), kTested);
  const PeriodRegression& week = result.periods[4];
  EXPECT_NEAR(week.mean_y, 3.0 / 7, 1e-12);
  // The draws at positions 5, 6 and 7 lie 1, 2 and 3 from the mean 4, which gives 6 / 28.
  EXPECT_NEAR(week.slope, 6.0 / 28, 1e-12);
  // 3/7 - 4 · 6/28 = -0.42857, and seven slopes further the line ends at 1.07143.
  EXPECT_NEAR(week.intercept, -0.4285714, 1e-7);
  EXPECT_NEAR(week.end_value, 1.0714286, 1e-7);
  ASSERT_TRUE(week.correlation.has_value());
  EXPECT_NEAR(*week.correlation, 0.8660254, 1e-7);
  EXPECT_EQ(result.drawn_count, 3);
  // Flags are indexed by record number, not by position within a period.
  EXPECT_EQ(result.drawn_flag[179], 0);
  EXPECT_EQ(result.drawn_flag[180], 1);
  EXPECT_EQ(result.drawn_flag[182], 1);
}

TEST(RegressionAnalysisTest, NeverDrawnShowsFlatUndefinedRows) {
  const RegressionAnalysis result = AnalyzeRegression(DrawnIn({}), kTested);
  EXPECT_EQ(result.drawn_count, 0);
  const int starts[] = {1, 92, 141, 162, 176};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const PeriodRegression& row = result.periods[static_cast<std::size_t>(p - 1)];
    // Each period's line ends at its own height, 34 pixels apart: 297 for period 1, 161 for period
    // 5.
    const int base = 365 - 34 * (p + 1);
    EXPECT_EQ(row.start, starts[p - 1]);
    // Without any variation the correlation would be 0 / 0, so it is left empty and shown as
    // dashes, while the slope is a plain 0.
    EXPECT_FALSE(row.correlation.has_value());
    EXPECT_EQ(row.factor_text, "   0.00");
    EXPECT_EQ(row.correlation_text, "  --.---");
    EXPECT_EQ(row.determination_text, "{--.---%}");
    EXPECT_EQ(row.frequency_text, " 0.00%");
    EXPECT_EQ(row.line_from, (platform::Point{3 * row.start + 45, base}));
    EXPECT_EQ(row.line_to, (platform::Point{592, base}));
    EXPECT_EQ(row.row_y, 15 * p + 3);
  }
}

TEST(RegressionAnalysisTest, FlatFitCarriesNoMinusSign) {
  // Mirror-image draws over 182 records: the slope and correlation are zero, and in floating
  // point they come out a hair below it.
  const PeriodRegression row = AnalyzeRegression(DrawnIn({1, 7, 176, 182}), kTested).periods[0];
  EXPECT_EQ(row.factor_text, "   0.00");
  EXPECT_EQ(row.correlation_text, "  0.0000");
  EXPECT_EQ(row.determination_text, "{ 0.000%}");
}

TEST(RegressionAnalysisTest, ASmallFallKeepsItsMinusSign) {
  // Drawn once, two records before the middle of the 182: over Period 1 the fit falls by about
  // 0.003 per thousand draws, which rounds to zero but is no flat fit.
  const PeriodRegression row = AnalyzeRegression(DrawnIn({90}), kTested).periods[0];
  // The draw lies 1.5 below the mean position 91.5 and the squared spread is 502365.5, so the
  // slope is about -0.000003. A cut-off for flat fits must stay well below that.
  EXPECT_LT(row.slope, -1e-6);
  EXPECT_EQ(row.factor_text, "  -0.00");
  EXPECT_EQ(row.correlation_text, " -0.0021");
  EXPECT_EQ(row.determination_text, "{ 0.000%}");
}

TEST(RegressionAnalysisTest, EveryPeriodEndsAtTheMostRecentRecord) {
  // Drawn only in the most recent record: a rising trend in every period, weaker the longer.
  const RegressionAnalysis result = AnalyzeRegression(DrawnIn({182}), kTested);
  EXPECT_EQ(result.drawn_count, 1);
  EXPECT_EQ(result.periods[0].frequency_text, " 0.55%");
  EXPECT_EQ(result.periods[4].frequency_text, "14.29%");
  EXPECT_EQ(result.periods[4].factor_text, " 107.14");
  // With one draw at the end of n records the slope is 6 / (n(n + 1)): 6 / 56 = 0.10714 for seven
  // records, and smaller for longer periods.
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_GT(result.periods[i].slope, result.periods[i - 1].slope) << i;
  }
  EXPECT_EQ(AnalyzeRegression(DrawnIn({}), 5).tested_number_text, " 5");
  EXPECT_EQ(AnalyzeRegression(DrawnIn({}), 42).tested_number_text, "42");
}

}  // namespace
}  // namespace model
