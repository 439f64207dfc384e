/*
 * Counts how often the pairs were drawn together and judges the largest count as the best of them
 * all. TestPairs fills the table first, then finds the maximum, the p-value and the band, and last
 * gathers the pairs beyond chance, since each step reads the one before. The two chance functions
 * give the binomial tail and the single term.
 */
#include "report/pairs/pair_statistic.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

namespace report {
double PairTailChance(int draws, int count) {
  if (count <= 0) return 1.0;
  if (count > draws) return 0.0;
  const boost::math::binomial_distribution<double> law(draws, kPairShare);
  // The complement of "at most count - 1" is "at least count"; asking for it directly keeps the
  // digits of a tiny tail that 1 minus the cdf would lose.
  return boost::math::cdf(boost::math::complement(law, count - 1));
}

double PairCountChance(int draws, int count) {
  if (count < 0 || count > draws) return 0.0;
  return boost::math::pdf(boost::math::binomial_distribution<double>(draws, kPairShare), count);
}

PairTest TestPairs(std::span<const data::Draw> draws) {
  PairTest test;
  for (const data::Draw& draw : draws) {
    for (std::size_t i = 0; i < draw.size(); ++i) {
      // The numbers of a draw must ascend, as Together is read with the smaller number first: 3
      // and 7 are counted at 3 * 71 + 7 = 220.
      const std::size_t row = draw[i] * PairTest::kRow;
      for (std::size_t j = i + 1; j < draw.size(); ++j) ++test.together[row + draw[j]];
    }
  }
  const int total = static_cast<int>(draws.size());
  test.expected = total * kPairShare;
  test.max_pair = {1, 2};
  for (int a = 1; a < kNumbers; ++a) {
    for (int b = a + 1; b <= kNumbers; ++b) {
      // A strict comparison keeps the lowest pair among equals; with no draws the pair stays 1 and
      // 2 with a count of 0.
      if (test.Together(a, b) > test.max) {
        test.max = test.Together(a, b);
        test.max_pair = {a, b};
      }
    }
  }
  test.p_value = ChanceOfBestOf(PairTailChance(total, test.max), kPairs);
  test.band = model::BinomialBand(total, kPairShare);
  test.expected_outside = kPairs * test.band.outside_chance;
  // The smallest count that the best of all fair pairs reaches less than 5 % of the time.
  int beyond = test.max + 1;
  while (beyond > 0 && ChanceOfBestOf(PairTailChance(total, beyond - 1), kPairs) < kLevel) --beyond;
  std::vector<std::pair<int, std::array<int, 2>>> found;
  for (int a = 1; a < kNumbers; ++a) {
    for (int b = a + 1; b <= kNumbers; ++b) {
      const int count = test.Together(a, b);
      if (!test.band.Holds(count)) ++test.outside_band;
      if (count >= beyond) found.push_back({count, {a, b}});
    }
  }
  // Stable, so pairs with equal counts stay in ascending order of their numbers.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  for (const auto& [count, pair] : found) test.beyond_chance.push_back(pair);
  return test;
}

}  // namespace report
