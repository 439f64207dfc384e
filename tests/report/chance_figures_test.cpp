// Figures of the report checked against values worked out independently of the code under test:
// chi-square tails by the closed form for even degrees of freedom and by a 40-digit evaluation of
// the regularized incomplete gamma function for 69, binomial tails as exact sums of terms, and
// counts worked by hand for histories built to give them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/binomial_band.h"
#include "model/overdue_analysis.h"
#include "report/backtest/backtest_statistic.h"
#include "report/backtest/sliding_bands.h"
#include "report/chance_report.h"
#include "report/frequency/frequency_calibration.h"
#include "report/frequency/frequency_statistic.h"
#include "report/gaps/gap_statistic.h"
#include "report/pairs/pair_statistic.h"
#include "report/report_stores.h"
#include "report/uniformity_statistic.h"
#include "support/store_images.h"

namespace report {
namespace {

// Q(x; 2m) = exp(-x/2) · sum over k < m of (x/2)^k / k!, the chi-square tail for even df.
double EvenChiSquareTail(double x, int df) {
  const double half = x / 2.0;
  double term = 1.0;
  double sum = 0.0;
  for (int k = 0; k < df / 2; ++k) {
    if (k > 0) term *= half / k;
    sum += term;
  }
  return std::exp(-half) * sum;
}

TEST(ChanceFiguresTest, ChiSquareTailsMatchWorkedValues) {
  for (const double x : {5.0, 19.0, 20.0, 31.41, 45.0}) {
    EXPECT_NEAR(ChiSquarePValue(x, 20), EvenChiSquareTail(x, 20), 1e-13) << x;
  }
  // 40-digit values of the regularized upper incomplete gamma Q(69/2, x/2).
  EXPECT_NEAR(ChiSquarePValue(69.0, 69), 0.47735644304973618, 1e-13);
  EXPECT_NEAR(ChiSquarePValue(89.391, 69), 0.050001537308962662, 1e-13);
  EXPECT_NEAR(ChiSquarePValue(483.0, 69) / 2.0290812945246876e-63, 1.0, 1e-9);
  EXPECT_EQ(ChiSquarePValue(0.0, 69), 1.0);
}

TEST(ChanceFiguresTest, FrequencyChiSquareOfHandWorkedHistories) {
  // Seven draws each taking the next 20 of the cycle 1..70: every number drawn exactly twice.
  std::vector<data::Draw> even;
  for (int t = 0; t < 7; ++t) {
    std::vector<int> chosen;
    for (int i = 0; i < 20; ++i) chosen.push_back((20 * t + i) % 70 + 1);
    even.push_back(stores::DrawOf(chosen));
  }
  const FrequencyTest flat = TestFrequency(even, data::BuiltInGame(), 7);
  EXPECT_EQ(flat.uniformity.chi2, 0.0);
  EXPECT_EQ(flat.uniformity.p_value, 1.0);
  EXPECT_EQ(flat.outside_band, 0);

  // Seven times 1..20: counts 7 (twenty numbers) and 0 (fifty) against 2 expected. Pearson's sum
  // is 20·25/2 + 50·4/2 = 350; for sets of 20 distinct numbers it is rescaled by 69/50 to 483.
  const std::vector<data::Draw> same(7, stores::DrawOf(stores::Numbers(1, 20)));
  const FrequencyTest lopsided = TestFrequency(same, data::BuiltInGame(), 7);
  EXPECT_NEAR(lopsided.uniformity.chi2, 483.0, 1e-9);
  EXPECT_EQ(lopsided.uniformity.df, 69);
  EXPECT_NEAR(lopsided.uniformity.p_value / 2.0290812945246876e-63, 1.0, 1e-9);
  // The band of 7 draws is 0..4: 0 lies inside it, 7 outside.
  EXPECT_EQ(lopsided.band.low, 0);
  EXPECT_EQ(lopsided.band.high, 4);
  EXPECT_EQ(lopsided.outside_band, 20);
}

TEST(ChanceFiguresTest, TheStrongestFrequencyTestIsCountedOnFairHistoriesOfTheSamePeriods) {
  // A period held twice (the last 7 of 7 draws) is one test, not two: the same chance as alone.
  const std::vector<int> once = {7};
  const std::vector<int> twice = {7, 7};
  EXPECT_DOUBLE_EQ(ChanceOfStrongestFrequencyTest(twice, data::BuiltInGame(), 0.01),
                   ChanceOfStrongestFrequencyTest(once, data::BuiltInGame(), 0.01));
  // Nested periods share their draws, so their least likely test is less rare than Šidák's
  // count of 12 independent tests makes it, and never rarer than its own chance; past what the
  // simulation resolves, Šidák's bound.
  const std::vector<int> periods = {7, 21, 42, 91, 182, 420};
  const double counted = ChanceOfStrongestFrequencyTest(periods, data::BuiltInGame(), 0.004);
  EXPECT_LT(counted, ChanceOfBestOf(0.004, 12));
  EXPECT_GT(counted, 0.004);
  EXPECT_DOUBLE_EQ(ChanceOfStrongestFrequencyTest(periods, data::BuiltInGame(), 1e-9),
                   ChanceOfBestOf(1e-9, 12));
  EXPECT_EQ(ChanceOfStrongestFrequencyTest(periods, data::BuiltInGame(), 1.0), 1.0);
}

TEST(ChanceFiguresTest, EveryBandIsTheExactBinomialBandOfItsCounts) {
  // The periods' bands (the laws' own figures are checked with the model) and the number of the
  // 70 each leaves outside by chance.
  for (const auto& [draws, expected_outside] :
       {std::pair{7, 1.63}, std::pair{21, 1.84}, std::pair{182, 2.79}, std::pair{420, 3.19}}) {
    const FrequencyTest test = TestFrequency(stores::Fair(draws, 3), data::BuiltInGame(), draws);
    EXPECT_EQ(test.band.low, model::BinomialBand(draws, 2.0 / 7.0).low);
    EXPECT_NEAR(test.expected_outside, expected_outside, 0.005) << draws;
  }
  // A pair's band in the shipped history's 420 draws, at 380/4830 a draw.
  const PairTest pairs = TestPairs(DrawsOf(data::DrawStore::Shipped()), data::BuiltInGame());
  EXPECT_EQ(pairs.band.low, 23);
  EXPECT_EQ(pairs.band.high, 44);
}

// The law of a pair's draws together given its numbers' counts, summed straight from its
// definition: C(a, x)·(19/69)^x·(50/69)^(a-x) · C(n-a, b-x)·(20/69)^(b-x)·(49/69)^(n-a-b+x).
double PairTailByDefinition(int n, int a, int b, int together) {
  auto log_term = [&](int x) {
    auto log_choose = [](int m, int k) {
      return std::lgamma(m + 1.0) - std::lgamma(k + 1.0) - std::lgamma(m - k + 1.0);
    };
    return log_choose(a, x) + x * std::log(19.0 / 69) + (a - x) * std::log(50.0 / 69) +
           log_choose(n - a, b - x) + (b - x) * std::log(20.0 / 69) +
           (n - a - b + x) * std::log(49.0 / 69);
  };
  double all = 0.0;
  double tail = 0.0;
  for (int x = std::max(0, a + b - n); x <= std::min(a, b); ++x) {
    const double term = std::exp(log_term(x));
    all += term;
    if (x >= together) tail += term;
  }
  return tail / all;
}

TEST(ChanceFiguresTest, APairIsJudgedGivenItsNumbersOwnCounts) {
  struct Case {
    int draws, count_a, count_b, together;
  };
  for (const Case& c : {Case{420, 120, 120, 49}, Case{420, 150, 95, 20}, Case{40, 12, 11, 6},
                        Case{8359, 2613, 2388, 900}, Case{7, 7, 2, 2}}) {
    const PairGivenCounts judged =
        JudgePairGivenCounts(data::BuiltInGame(), c.draws, c.count_a, c.count_b, c.together);
    EXPECT_NEAR(judged.at_least, PairTailByDefinition(c.draws, c.count_a, c.count_b, c.together),
                1e-9 * std::max(1.0, judged.at_least))
        << c.draws << " " << c.count_a << " " << c.count_b;
  }
  // A number drawn in every draw is drawn with b in all of b's draws, as sure as can be.
  EXPECT_EQ(JudgePairGivenCounts(data::BuiltInGame(), 7, 7, 2, 2).at_least, 1.0);
  EXPECT_NEAR(JudgePairGivenCounts(data::BuiltInGame(), 7, 7, 2, 2).expected, 2.0, 1e-12);

  // The shipped history's most frequent pair, 29 and 41, is drawn together in 55 of 420 draws;
  // the verdict names the pair least likely given its numbers' counts, and judges it as the least
  // likely of 2,415.
  const std::vector<data::Draw> draws = DrawsOf(data::DrawStore::Shipped());
  const PairTest pairs = TestPairs(draws, data::BuiltInGame());
  EXPECT_EQ(pairs.max, 55);
  EXPECT_EQ(pairs.max_pair, (std::array<int, 2>{29, 41}));
  EXPECT_NEAR(pairs.expected, 420.0 * 380.0 / 4830.0, 1e-12);
  EXPECT_NEAR(pairs.p_value, ChanceOfBestOf(pairs.striking_chance, data::BuiltInGame().Pairs()),
              1e-15);
  EXPECT_EQ(pairs.striking_together,
            pairs.Together(pairs.striking_pair[0], pairs.striking_pair[1]));

  // In 40 draws the best of 2,415 fair pairs is no surprise at all, yet still not a certainty.
  const PairTest few = TestPairs(std::span(draws).first(40), data::BuiltInGame());
  EXPECT_GT(few.p_value, 0.5);
  EXPECT_LT(few.p_value, 1.0);
  // Where tests times the chance of one passes 1 the chance of the best of them does not:
  // a one-in-1,235 tail is what the best of 2,415 reaches 86 % of the time, not "100 %".
  EXPECT_NEAR(ChanceOfBestOf(0.00081, data::BuiltInGame().Pairs()), 0.858710, 1e-6);
  EXPECT_EQ(ChanceOfBestOf(1.0, data::BuiltInGame().Pairs()), 1.0);
}

TEST(ChanceFiguresTest, GapsAndDroughtsOfAnAlternatingHistory) {
  // Ten draws alternating 1..20 and 21..40: each of those 40 numbers is drawn 5 times with gaps
  // of one draw, 160 gaps in all; 41..70 are never drawn.
  std::vector<data::Draw> draws;
  for (int t = 0; t < 10; ++t)
    draws.push_back(stores::DrawOf(stores::Numbers(1 + 20 * (t % 2), 20)));
  const GapTest gaps = TestGaps(draws, data::BuiltInGame());
  EXPECT_EQ(gaps.gaps, 160);
  EXPECT_EQ(gaps.observed[1], 160);
  // Over 10 draws a gap of g is seen at 9 - g places: the 160 gaps spread as (9 - g)·(5/7)^g,
  // which stops at 8, the longest gap 10 draws hold.
  double weights = 0.0;
  for (int g = 0; g <= 8; ++g) weights += (9 - g) * std::pow(5.0 / 7.0, g);
  EXPECT_NEAR(gaps.expected[0], 160.0 * 9.0 / weights, 1e-9);
  EXPECT_NEAR(gaps.expected[1], 160.0 * 8.0 * 5.0 / 7.0 / weights, 1e-9);
  EXPECT_NEAR(gaps.expected[8], 160.0 * std::pow(5.0 / 7.0, 8) / weights, 1e-9);
  EXPECT_EQ(gaps.expected[9], 0.0);
  EXPECT_EQ(gaps.expected[20], 0.0);
  // They expect 5 or more from gap 5 down: the chi-square pools 5 and longer (9.66) and takes
  // 0..4 alone: 6 cells, 4 degrees of freedom (one each for the cells' total and for the draws
  // the gaps skip in all, which the span fixes).
  EXPECT_EQ(gaps.fit.df, 4);
  EXPECT_LT(gaps.fit.p_value, 1e-12);

  // Droughts: 1..20 were last drawn one draw ago, 21..40 in the last draw, 41..70 never.
  EXPECT_EQ(gaps.droughts[0].number, 1);
  EXPECT_EQ(gaps.droughts[0].draws, 1);
  EXPECT_NEAR(gaps.droughts[0].chance, 5.0 / 7.0, 1e-15);
  EXPECT_EQ(gaps.droughts[20].draws, 0);
  EXPECT_EQ(gaps.droughts[20].chance, 1.0);
  EXPECT_EQ(gaps.droughts[69].number, 70);
  EXPECT_EQ(gaps.droughts[69].draws, 10);
  EXPECT_NEAR(gaps.droughts[69].chance, 0.034571613033607769, 1e-15);  // (5/7)^10
}

TEST(ChanceFiguresTest, TheChanceThatOneOfTheSeventyHasADroughtIsExact) {
  // By inclusion and exclusion over the k numbers all missed by d draws:
  // sum over k of (-1)^(k+1)·C(70, k)·(C(70-k, 20)/C(70, 20))^d. The numbers are not independent,
  // so 1 - (1 - (5/7)^d)^70 is not it: 0.969 against 0.979 at 9 draws.
  auto by_inclusion_exclusion = [](int d) {
    auto log_choose = [](int m, int k) {
      return std::lgamma(m + 1.0) - std::lgamma(k + 1.0) - std::lgamma(m - k + 1.0);
    };
    long double sum = 0.0L;
    for (int k = 1; k <= 50; ++k) {
      const double log_term = log_choose(70, k) + d * (log_choose(70 - k, 20) - log_choose(70, 20));
      sum += (k % 2 == 1 ? 1.0L : -1.0L) * std::exp(static_cast<long double>(log_term));
    }
    return static_cast<double>(sum);
  };
  for (int d : {7, 9, 12, 20, 40}) {
    EXPECT_NEAR(AnyDroughtChance(d, data::BuiltInGame()), by_inclusion_exclusion(d), 1e-9) << d;
  }
  EXPECT_NEAR(AnyDroughtChance(9, data::BuiltInGame()), 0.979, 0.0005);
  EXPECT_DOUBLE_EQ(AnyDroughtChance(3, data::BuiltInGame()),
                   1.0);  // three draws of 20 cannot cover 70 numbers
  EXPECT_LT(AnyDroughtChance(200, data::BuiltInGame()), 1e-20);
}

TEST(ChanceFiguresTest, BacktestPicksByEachRatingWithTiesToTheLowerNumber) {
  // 182 draws of 1..20, then one of 1..10 and 41..50. Hot picks 1..10 (all tied, the lower
  // first) and hits 10; cold and overdue pick 21..30, never drawn in the window, and hit none.
  std::vector<data::Draw> draws(182, stores::DrawOf(stores::Numbers(1, 20)));
  std::vector<int> last = stores::Numbers(1, 10);
  for (int n : stores::Numbers(41, 10)) last.push_back(n);
  draws.push_back(stores::DrawOf(last));
  const std::vector<BacktestResult> results = RunBacktest(draws, data::BuiltInGame(), 10);
  ASSERT_EQ(results.size(), 3U);
  EXPECT_EQ(results[0].rating, Rating::kHot);
  EXPECT_EQ(results[0].draws, 1);
  EXPECT_EQ(results[0].mean_hits, 10.0);
  EXPECT_EQ(results[1].mean_hits, 0.0);
  EXPECT_EQ(results[2].mean_hits, 0.0);
  // Random picks: 10·20/70 hits, variance 10·(2/7)·(5/7)·60/69 = 1.7743271...
  EXPECT_NEAR(results[0].expected_hits, 20.0 / 7.0, 1e-12);
  const double error = std::sqrt(10.0 * (2.0 / 7.0) * (5.0 / 7.0) * 60.0 / 69.0);
  EXPECT_NEAR(results[0].low, 10.0 - 1.96 * error, 1e-12);
  EXPECT_NEAR(results[0].high, 10.0 + 1.96 * error, 1e-12);
  // z = (10 - 2.8571429) / 1.3321497 = 5.3619026; two-sided, 2·(1 - Phi(z)) = 8.2349921e-8.
  EXPECT_NEAR(results[0].p_value / 8.2349920531e-8, 1.0, 1e-8);
}

TEST(ChanceFiguresTest, SlidingWindowRatesAsTheScreenRatesTheRecentWindow) {
  const std::vector<data::Draw> draws = stores::Fair(400, 7);
  SlidingBands window(draws, SlidingBands::kWindow);
  for (int end = SlidingBands::kWindow; end < 400; ++end) {
    if (end % 37 == 0 || end == 399) {
      const data::DrawStore store =
          test_support::StoreOf(std::vector<data::Draw>(draws.begin(), draws.begin() + end));
      EXPECT_EQ(window.band_counts(), model::CountOverdueBands(store)) << end;
      EXPECT_EQ(model::RateOverdue(window.band_counts(), data::BuiltInGame()).scores,
                model::AnalyzeOverdue(store).scores)
          << end;
      NumberCounts total{};
      for (const auto& band : window.band_counts()) {
        for (int n = 1; n <= 70; ++n) total[n] += band[n];
      }
      EXPECT_EQ(window.window_counts(), total) << end;
    }
    if (end + 1 < 400) window.Advance();
  }
}

}  // namespace
}  // namespace report
