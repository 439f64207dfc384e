#include "model/chance_band.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(chance.words, "Chance band: 50 of 70 inside, 1.6 expected outside");

  // A companion's band leaves the tested number out: 69 counts, at 19/69 a draw.
  const ChanceBand companions = ChanceBandOf(counts, game.pool, 7, game.CompanionShare(), 3);
  EXPECT_EQ(companions.numbers, 69);
  EXPECT_EQ(companions.inside, 50);
  EXPECT_NEAR(companions.expected, 7.0 * 19.0 / 69.0, 1e-12);

  // No draws: every count is 0 and inside, nothing is expected outside.
  const ChanceBand none = ChanceBandOf(data::ByNumber<int>{}, game.pool, 0, 0.3, 1);
  EXPECT_EQ(none.inside, 69);
  EXPECT_EQ(none.words, "Chance band: 69 of 69 inside, 0.0 expected outside");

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

}  // namespace
}  // namespace model
