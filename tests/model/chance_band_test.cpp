#include "model/chance_band.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

TEST(ChanceBandTest, CountsInsideTheExactBandAndSaysSo) {
  // Seven draws of 1..20: twenty counts of 7 and fifty of 0 against the band 0..4 of 7 draws,
  // which leaves 70 · 0.0233 = 1.63 outside by chance.
  const data::Game& game = data::BuiltInGame();
  data::ByNumber<int> counts{};
  for (int n = 1; n <= 20; ++n) counts[static_cast<std::size_t>(n)] = 7;
  EXPECT_EQ(DrawsCounted(counts, game), 7);
  const ChanceBand chance = ChanceBandOf(counts, game.pool, 7, game.Share());
  EXPECT_DOUBLE_EQ(chance.expected, 2.0);
  EXPECT_EQ(chance.band.low, 0);
  EXPECT_EQ(chance.band.high, 4);
  EXPECT_EQ(chance.numbers, 70);
  EXPECT_EQ(chance.inside, 50);
  EXPECT_NEAR(chance.expected_outside, 1.63, 0.005);
  // Twenty outside where chance puts 1.6: no fair history of the simulation has as many.
  EXPECT_EQ(chance.words, "20 outside where chance gives 1.6: more than chance gives, p < 0.001");
  EXPECT_EQ(chance.short_words, "20 outside, chance gives 1.6: more, p < 0.001");
  EXPECT_TRUE(chance.more_than_chance);
  EXPECT_TRUE(chance.outside[1]);
  EXPECT_FALSE(chance.outside[21]);

  // A companion's band leaves the tested number out: 69 counts, at 19/69 a draw.
  const ChanceBand companions = ChanceBandOf(counts, game.pool, 7, game.CompanionShare(), 3);
  EXPECT_EQ(companions.numbers, 69);
  EXPECT_EQ(companions.inside, 50);
  EXPECT_NEAR(companions.expected, 7.0 * 19.0 / 69.0, 1e-12);

  // No draws: every count is 0 and inside, nothing is expected outside.
  const ChanceBand none = ChanceBandOf(data::ByNumber<int>{}, game.pool, 0, 0.3, 1);
  EXPECT_EQ(none.inside, 69);
  EXPECT_EQ(none.words, "0 outside where chance gives 0.0: as chance gives");
  EXPECT_FALSE(none.more_than_chance);

  // A 6-of-49 game: 49 counts at 6/49 a draw, companions 5 of the other 48; counts past the
  // pool are no number of the game.
  const data::Game lotto{"lotto", 49, 6};
  data::ByNumber<int> lotto_counts{};
  for (int n = 1; n <= 6; ++n) lotto_counts[static_cast<std::size_t>(n)] = 100;
  lotto_counts[60] = 1000;
  EXPECT_EQ(DrawsCounted(lotto_counts, lotto), 100);
  const ChanceBand six = ChanceBandOf(lotto_counts, lotto.pool, 100, lotto.Share());
  EXPECT_DOUBLE_EQ(six.expected, 600.0 / 49.0);
  EXPECT_EQ(six.numbers, 49);
  EXPECT_EQ(six.inside, 0);
  EXPECT_DOUBLE_EQ(lotto.CompanionShare(), 5.0 / 48.0);
}

TEST(ChanceBandTest, TheChanceOfAsManyOutsideCountsTheDrawsSharedPlaces) {
  // 2 of 5 numbers a draw, 6 draws: the band of a count is 0..5, so only a number drawn every
  // time lies outside. One number is, with chance (2/5)^6; two, only when the same pair is drawn
  // every time, (1/10)^6; three never. So one outside or more: 5·(2/5)^6 - 10·(1/10)^6.
  const data::Game small{"small", 5, 2};
  data::ByNumber<int> counts{};
  counts[1] = 6;
  counts[2] = 3;
  counts[3] = 2;
  counts[4] = 1;
  const ChanceBand chance = ChanceBandOf(counts, small.pool, 6, small.Share());
  EXPECT_EQ(chance.band.high, 5);
  EXPECT_EQ(chance.inside, 4);
  EXPECT_NEAR(chance.outside_chance, 5 * std::pow(0.4, 6) - 10 * std::pow(0.1, 6), 0.005);
  EXPECT_EQ(chance.words, "1 outside where chance gives 0.0: more than chance gives, p = 0.020");
}

}  // namespace
}  // namespace model
