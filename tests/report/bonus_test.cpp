// The report's bonus section: the bonus numbers counted as draws of their own pool, from a pool
// of their own or from the numbers a draw leaves, against hand-worked figures.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "report/bonus/bonus_section.h"
#include "report/chance_report.h"
#include "report/json_report.h"
#include "report/uniformity_statistic.h"

namespace report {
namespace {

data::Game Lotto() { return {"lotto", 49, 6, 1, 0, 0x48}; }
data::Game OwnPool(int bonus, int bonus_pool) { return {"stars", 50, 5, bonus, bonus_pool, 0x24}; }

TEST(BonusNumbers, AreCountedAsDrawsOfTheirPoolAtTheExactShare) {
  // From the same pool: a number is the bonus when the draw leaves it, 43/49, and it is then the
  // one of those 43, so 1/49 a draw; from a pool of their own, 2 of 12 is 1/6.
  EXPECT_DOUBLE_EQ(BonusNumbersGame(Lotto()).Share(), (43.0 / 49) * (1.0 / 43));
  EXPECT_EQ(BonusNumbersGame(Lotto()).pool, 49);
  EXPECT_DOUBLE_EQ(BonusNumbersGame(OwnPool(2, 12)).Share(), 1.0 / 6);
  EXPECT_EQ(BonusSourceText(Lotto()), "1 of the 43 numbers the draw leaves");
  EXPECT_EQ(BonusSourceText(OwnPool(2, 12)), "2 of their own pool of 1..12");
}

TEST(BonusNumbers, GiveTheChiSquareOfTheirCountsScaledForSetsOfDistinctNumbers) {
  // One of 1..10 in 20 draws, counts 4, 2 x 7, 1, 1: expected 2, chi-square (4 + 1 + 1) / 2 = 3
  // with 9 degrees of freedom, unscaled for single numbers: P(chi-square(9) >= 3) = 0.964295.
  std::vector<data::Bonus> one;
  for (const int n : {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10}) {
    one.push_back({static_cast<std::uint8_t>(n), 0});
  }
  const BonusTest single = TestBonus(one, OwnPool(1, 10));
  EXPECT_DOUBLE_EQ(single.counts.expected, 2.0);
  EXPECT_NEAR(single.counts.uniformity.chi2, 3.0, 1e-12);
  EXPECT_EQ(single.counts.uniformity.df, 9);
  EXPECT_NEAR(single.counts.uniformity.p_value, 0.964295, 1e-6);
  EXPECT_EQ(single.counts.most_extreme, 1);
  EXPECT_NEAR(single.counts.best_of_70, 1.0 - std::pow(1.0 - single.counts.most_extreme_chance, 10),
              1e-12);
  EXPECT_NEAR(single.chance, 1.0 - std::pow(1.0 - std::min(single.counts.best_of_70, 0.964295), 2),
              1e-5);

  // Two of 1..12 in 6 draws, in the order drawn: 1 three times, 2..10 once, 11 and 12 never.
  // Expected 1; Pearson's 4 + 1 + 1 = 6, times (12 - 1) / (12 - 2) for pairs of distinct numbers.
  const std::vector<data::Bonus> two = {{2, 1}, {1, 3}, {4, 1}, {6, 5}, {7, 8}, {10, 9}};
  const BonusTest pairs = TestBonus(two, OwnPool(2, 12));
  EXPECT_DOUBLE_EQ(pairs.counts.expected, 1.0);
  EXPECT_EQ(pairs.counts.counts[1], 3);
  EXPECT_EQ(pairs.counts.counts[12], 0);
  EXPECT_NEAR(pairs.counts.uniformity.chi2, 6.6, 1e-12);
  EXPECT_EQ(pairs.counts.uniformity.df, 11);
  EXPECT_NEAR(pairs.counts.uniformity.p_value, ChiSquarePValue(6.6, 11), 1e-15);
}

TEST(BonusNumbers, HaveASectionOnlyInTheReportOfAGameThatDrawsThem) {
  // 98 draws of 6 of 49 with the bonus each time the number after the draw's last.
  std::vector<data::Draw> draws;
  std::vector<data::Bonus> bonus;
  for (int d = 0; d < 98; ++d) {
    data::Draw draw{};
    for (int i = 0; i < 6; ++i)
      draw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((d % 43) + i + 1);
    draws.push_back(draw);
    bonus.push_back({static_cast<std::uint8_t>(d % 43 + 7), 0});
  }
  const ChanceReport lotto = BuildChanceReport(draws, Lotto(), {.picks = 6, .seed = 1}, bonus);
  ASSERT_TRUE(lotto.bonus.has_value());
  EXPECT_EQ(lotto.bonus->counts.counts[7], 3);
  EXPECT_DOUBLE_EQ(lotto.bonus->counts.expected, 2.0);
  std::ostringstream json;
  WriteJsonReport(lotto, json);
  const nlohmann::json figures = nlohmann::json::parse(json.str());
  EXPECT_EQ(figures["bonus"]["pool"], 49);
  EXPECT_EQ(figures["bonus"]["same_pool"], true);
  EXPECT_EQ(figures["bonus"]["counts"].size(), 49u);
  EXPECT_EQ(figures["bonus"]["counts"][0], 0);  // no bonus 1: the draws start at 1

  data::Game without = Lotto();
  without.bonus = 0;
  EXPECT_FALSE(BuildChanceReport(draws, without, {.picks = 6, .seed = 1}).bonus.has_value());
}

}  // namespace
}  // namespace report
