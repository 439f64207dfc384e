#include "model/binomial_band.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

TEST(BinomialBandTest, BandsRunFromTheExactQuantiles) {
  // Worked by summing the binomial terms of n draws at 2/7: the smallest counts whose cumulative
  // chance reaches 2.5 % and 97.5 %, and 70 times the chance left outside.
  struct Case {
    int draws;
    std::int64_t low;
    std::int64_t high;
    double expected_outside;
  };
  for (const Case& c :
       {Case{7, 0, 4, 1.63}, Case{21, 2, 10, 1.84}, Case{42, 7, 18, 2.84}, Case{91, 18, 35, 2.57},
        Case{182, 40, 64, 2.79}, Case{420, 102, 138, 3.19}}) {
    const CountBand band = BinomialBand(c.draws, 2.0 / 7.0);
    EXPECT_EQ(band.low, c.low) << c.draws;
    EXPECT_EQ(band.high, c.high) << c.draws;
    EXPECT_NEAR(70.0 * band.outside_chance, c.expected_outside, 0.005) << c.draws;
  }
  // 7 draws: P(X >= 5) = 21·(2/7)^5·(5/7)^2 + 7·(2/7)^6·(5/7) + (2/7)^7, and nothing below 0.
  const double p = 2.0 / 7.0;
  const double q = 5.0 / 7.0;
  EXPECT_NEAR(BinomialBand(7, p).outside_chance,
              21 * std::pow(p, 5) * q * q + 7 * std::pow(p, 6) * q + std::pow(p, 7), 1e-15);
  EXPECT_EQ(BinomialBand(0, p).outside_chance, 0.0);
  EXPECT_TRUE(BinomialBand(7, p).Holds(4));
  EXPECT_FALSE(BinomialBand(7, p).Holds(5));
}

TEST(BinomialBandTest, TwoSidedTailsAreExactSums) {
  const double p = 2.0 / 7.0;
  const double q = 5.0 / 7.0;
  const double five_or_more = 21 * std::pow(p, 5) * q * q + 7 * std::pow(p, 6) * q + std::pow(p, 7);
  EXPECT_NEAR(BinomialTwoSidedChance(7, p, 5), 2.0 * five_or_more, 1e-15);
  // None in 7 draws: (5/7)^7, twice; a count at the expected is capped at 1.
  EXPECT_NEAR(BinomialTwoSidedChance(7, p, 0), 2.0 * std::pow(q, 7), 1e-15);
  EXPECT_EQ(BinomialTwoSidedChance(7, p, 2), 1.0);
  // Far in the tail of a long history the terms underflow to nothing, never to a wrong value.
  EXPECT_LT(BinomialTwoSidedChance(32763, p, 12000), 1e-100);
  // The table of one law's chances gives each bit for bit, outside 0..trials too.
  for (const std::int64_t trials : {7, 420}) {
    const BinomialTwoSided table(trials, p);
    for (std::int64_t count = -1; count <= trials + 1; ++count) {
      EXPECT_EQ(table.Chance(count), BinomialTwoSidedChance(trials, p, count)) << count;
    }
  }
}

}  // namespace
}  // namespace model
