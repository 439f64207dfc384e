#include "model/chance_band.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(ChanceBandTest, CountsInsideTheExactBandAndSaysSo) {
  // Seven draws of 1..20: twenty counts of 7 and fifty of 0 against the band 0..4 of 7 draws,
  // which leaves 70 · 0.0233 = 1.63 outside by chance.
  std::array<int, 71> counts{};
  for (int n = 1; n <= 20; ++n) counts[static_cast<std::size_t>(n)] = 7;
  EXPECT_EQ(DrawsCounted(counts), 7);
  const ChanceBand chance = ChanceBandOf(counts, 7, kNumberShare);
  EXPECT_DOUBLE_EQ(chance.expected, 2.0);
  EXPECT_EQ(chance.band.low, 0);
  EXPECT_EQ(chance.band.high, 4);
  EXPECT_EQ(chance.numbers, 70);
  EXPECT_EQ(chance.inside, 50);
  EXPECT_NEAR(chance.expected_outside, 1.63, 0.005);
  EXPECT_EQ(chance.words, "Chance band: 50 of 70 inside, 1.6 expected outside");

  // A companion's band leaves the tested number out: 69 counts, at 19/69 a draw.
  const ChanceBand companions = ChanceBandOf(counts, 7, kCompanionShare, 3);
  EXPECT_EQ(companions.numbers, 69);
  EXPECT_EQ(companions.inside, 50);
  EXPECT_NEAR(companions.expected, 7.0 * 19.0 / 69.0, 1e-12);

  // No draws: every count is 0 and inside, nothing is expected outside.
  const ChanceBand none = ChanceBandOf(std::array<int, 71>{}, 0, kCompanionShare, 1);
  EXPECT_EQ(none.inside, 69);
  EXPECT_EQ(none.words, "Chance band: 69 of 69 inside, 0.0 expected outside");
}

}  // namespace
}  // namespace model
