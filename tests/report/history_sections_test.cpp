// What each section says of whole histories: fair ones (nothing flagged at the report's level),
// ones biased in one known way (that section flags it), and the shipped history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/frequency_analysis.h"
#include "report/backtest/backtest_section.h"
#include "report/chance_report.h"
#include "report/frequency/frequency_section.h"
#include "report/gaps/gap_section.h"
#include "report/generator/generator_section.h"
#include "report/overall_verdict.h"
#include "report/pairs/pair_section.h"
#include "report/report_stores.h"

namespace report {
namespace {

struct FairCase {
  int draws;
  std::uint32_t seed;
};

// Fixed seeds: with a level of 5 % per section a fair history is flagged now and then by
// chance alone, and these seeds are ones that are not.
constexpr FairCase kFairCases[] = {{420, 11}, {900, 12}, {2000, 13}, {5000, 14}};

TEST(HistorySectionsTest, FairHistoriesFlagNothing) {
  for (const FairCase& fair : kFairCases) {
    const std::vector<data::Draw> draws = stores::Fair(fair.draws, fair.seed);
    SCOPED_TRACE(std::to_string(fair.draws) + " draws, seed " + std::to_string(fair.seed));
    EXPECT_FALSE(JudgeFrequencies(TestFrequencies(draws, data::BuiltInGame())).flagged);
    EXPECT_FALSE(JudgeGaps(TestGaps(draws, data::BuiltInGame())).flagged);
    EXPECT_FALSE(JudgePairs(TestPairs(draws, data::BuiltInGame())).flagged);
    EXPECT_FALSE(JudgeBacktest(RunBacktest(draws, data::BuiltInGame(), 10)).flagged);
    EXPECT_FALSE(JudgeBacktest(RunBacktest(draws, data::BuiltInGame(), 3)).flagged);
  }
}

TEST(HistorySectionsTest, TheGeneratorFavoursNoNumberForFixedSeeds) {
  // Seed 2 is one of the one in twenty that chance flags (p = 0.02), so it is left out.
  for (const unsigned seed : {1U, 3U, 4U}) {
    const GeneratorTest generator = TestGenerator(seed, data::BuiltInGame().pool);
    EXPECT_FALSE(JudgeGenerator(generator).flagged) << seed;
    std::int64_t total = 0;
    for (int n = 1; n <= 70; ++n) total += generator.counts[n];
    EXPECT_EQ(total, 1'000'000) << seed;
  }
}

TEST(HistorySectionsTest, ANumberDrawnHalfAsOftenAgainIsFlagged) {
  const std::vector<data::Draw> draws = stores::Favouring(7, 1000, 21);
  const std::vector<FrequencyTest> tests = TestFrequencies(draws, data::BuiltInGame());
  const Verdict verdict = JudgeFrequencies(tests);
  EXPECT_TRUE(verdict.flagged);
  EXPECT_NE(verdict.sentence.find("Number 7 is drawn more often"), std::string::npos)
      << verdict.sentence;
  EXPECT_LT(tests.back().uniformity.p_value, 1e-6);
  EXPECT_GT(tests.back().counts[7], tests.back().band.high);
}

TEST(HistorySectionsTest, AHotNumberMakesNoCompanionsOfItsPairs) {
  // Every pair with number 7 is drawn together half as often again, as 7 is, and no more than
  // its two counts make likely.
  const PairTest pairs = TestPairs(stores::Favouring(7, 1000, 21), data::BuiltInGame());
  EXPECT_FALSE(JudgePairs(pairs).flagged) << JudgePairs(pairs).sentence;
  EXPECT_TRUE(pairs.beyond_chance.empty());
}

TEST(HistorySectionsTest, APairForcedTogetherIsFlagged) {
  const PairTest pairs = TestPairs(stores::Companions(5, 9, 1000, 22), data::BuiltInGame());
  EXPECT_TRUE(JudgePairs(pairs).flagged);
  EXPECT_EQ(pairs.max_pair, (std::array<int, 2>{5, 9}));
  EXPECT_LT(pairs.p_value, 1e-6);
}

TEST(HistorySectionsTest, NumbersComingInRunsAreFlaggedByTheGaps) {
  const std::vector<data::Draw> draws = stores::Streaky(10, 1000, 23);
  const GapTest gaps = TestGaps(draws, data::BuiltInGame());
  EXPECT_TRUE(JudgeGaps(gaps).flagged);
  EXPECT_GT(gaps.observed[0], gaps.expected[0] * 1.2);
}

TEST(HistorySectionsTest, WhereAbsentNumbersAreDueTheOverduePickWins) {
  const std::vector<BacktestResult> results =
      RunBacktest(stores::DueAfterAbsence(1500, 24), data::BuiltInGame(), 10);
  EXPECT_TRUE(JudgeBacktest(results).flagged);
  const BacktestResult& overdue = results[2];
  ASSERT_EQ(overdue.rating, Rating::kOverdue);
  EXPECT_EQ(overdue.draws, 1500 - 182);
  EXPECT_GT(overdue.low, overdue.expected_hits);
  EXPECT_LT(overdue.p_value, 1e-6);
  const BacktestResult& hot = results[0];
  EXPECT_GT(overdue.mean_hits, hot.mean_hits);
}

TEST(HistorySectionsTest, ShippedHistory) {
  const data::DrawStore store = data::DrawStore::Shipped();
  const std::vector<data::Draw> draws = DrawsOf(store);
  const ChanceReport report =
      BuildChanceReport(draws, data::BuiltInGame(), {.picks = 10, .seed = 5});
  EXPECT_EQ(report.draws, 420);
  ASSERT_EQ(report.frequency.size(), 6U);
  const std::vector<int> periods = {182, 91, 42, 21, 7, 420};
  for (std::size_t i = 0; i < periods.size(); ++i) {
    EXPECT_EQ(report.frequency[i].period, periods[i]);
  }
  // The report counts the periods as the frequency screen does.
  for (int period = 1; period <= 5; ++period) {
    const model::FrequencyAnalysis screen = model::AnalyzeFrequency(store, period);
    for (int n = 1; n <= 70; ++n) {
      EXPECT_EQ(report.frequency[static_cast<std::size_t>(period - 1)].counts[n], screen.counts[n])
          << period << " " << n;
    }
  }
  EXPECT_EQ(report.backtest[0].draws, 420 - 182);
  // The shipped history is one a fair lottery could have drawn, and no rating beats chance.
  EXPECT_FALSE(JudgeFrequencies(report.frequency).flagged);
  EXPECT_FALSE(JudgeGaps(report.gaps).flagged);
  EXPECT_FALSE(JudgePairs(report.pairs).flagged);
  EXPECT_FALSE(JudgeBacktest(report.backtest).flagged);
  // Its longest droughts: 19 and 25, nine draws each.
  EXPECT_EQ(report.gaps.droughts[18].draws, 9);
  EXPECT_EQ(report.gaps.droughts[24].draws, 9);
}

}  // namespace
}  // namespace report
