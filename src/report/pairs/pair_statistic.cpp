/*
 * Counts how often two numbers fall in the same draw and judges each pair against the counts of
 * its own two numbers. TestPairs first tallies the pairs and the single numbers, then passes each
 * pair to JudgePairGivenCounts and keeps the least likely one, whose chance is corrected at the
 * end for the number of pairs. The binomial band is a second yardstick that leaves the two
 * numbers' counts out.
 */
#include "report/pairs/pair_statistic.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <vector>

#include "model/pair_band.h"

namespace report {
double PairTailChance(int draws, int count, double pair_share) {
  if (count <= 0) return 1.0;
  if (count > draws) return 0.0;
  const boost::math::binomial_distribution<double> law(draws, pair_share);
  // The complement is the chance of more than its argument, so count - 1 makes it "at least
  // count".
  return boost::math::cdf(boost::math::complement(law, count - 1));
}

double PairCountChance(int draws, int count, double pair_share) {
  if (count < 0 || count > draws) return 0.0;
  return boost::math::pdf(boost::math::binomial_distribution<double>(draws, pair_share), count);
}

PairGivenCounts JudgePairGivenCounts(const data::Game& game, int draws, int count_a, int count_b,
                                     int together) {
  PairGivenCounts judged;
  // Two numbers must meet once their counts exceed the draws: with 60 and 50 in 100 draws they
  // share at least 10 and at most 50.
  const int lowest = std::max(0, count_a + count_b - draws);
  const int highest = std::min(count_a, count_b);
  // Only one outcome is possible, as when a number was drawn in none or all of the draws.
  if (highest <= lowest) {
    judged.expected = lowest;
    judged.at_least = together <= lowest ? 1.0 : 0.0;
    return judged;
  }
  // The odds of a draw holding both numbers, given it holds each: (drawn - 1)(pool - drawn - 1)
  // against (pool - drawn)·drawn.
  const int drawn = game.drawn;
  const int undrawn = game.pool - drawn;
  const double odds = ((drawn - 1.0) * (undrawn - 1.0)) /
                      (static_cast<double>(undrawn) * static_cast<double>(drawn));
  const std::vector<double> terms = model::PairCountWeights(draws, count_a, count_b, odds);
  double all = 0.0;
  double tail = 0.0;
  double weighted = 0.0;
  // The weights need not sum to 1, since both results are divided by their total.
  for (int x = highest; x >= lowest; --x) {
    const double t = terms[static_cast<std::size_t>(x - lowest)];
    all += t;
    weighted += t * x;
    if (x >= together) tail += t;
  }
  judged.at_least = std::min(1.0, tail / all);
  judged.expected = weighted / all;
  return judged;
}

PairTest TestPairs(std::span<const data::Draw> draws, const data::Game& game) {
  PairTest test;
  test.game = game;
  const auto drawn = static_cast<std::size_t>(game.drawn);
  const int pool = game.pool;
  const int pairs = game.Pairs();
  const double share = game.PairShare();
  for (const data::Draw& draw : draws) {
    for (std::size_t i = 0; i < drawn; ++i) {
      const std::size_t row = draw[i] * PairTest::kRow;
      // Later loops read only cells with a < b, so this relies on each draw listing its numbers in
      // ascending order.
      for (std::size_t j = i + 1; j < drawn; ++j) ++test.together[row + draw[j]];
    }
  }
  const int total = static_cast<int>(draws.size());
  test.draws = total;
  test.expected = total * share;
  test.max_pair = {1, 2};
  for (int a = 1; a < pool; ++a) {
    for (int b = a + 1; b <= pool; ++b) {
      if (test.Together(a, b) > test.max) {
        test.max = test.Together(a, b);
        test.max_pair = {a, b};
      }
    }
  }
  NumberCounts counts{};
  for (const data::Draw& draw : draws) {
    for (std::uint8_t number : draw) ++counts[number];
  }
  test.band = model::BinomialBand(total, share);
  test.expected_outside = pairs * test.band.outside_chance;
  std::vector<std::pair<double, std::array<int, 2>>> found;
  for (int a = 1; a < pool; ++a) {
    for (int b = a + 1; b <= pool; ++b) {
      const int count = test.Together(a, b);
      if (!test.band.Holds(count)) ++test.outside_band;
      const PairGivenCounts judged = JudgePairGivenCounts(game, total, static_cast<int>(counts[a]),
                                                          static_cast<int>(counts[b]), count);
      // The strict comparison leaves a tie with the earlier, lower pair.
      if (judged.at_least < test.striking_chance) {
        test.striking_chance = judged.at_least;
        test.striking_pair = {a, b};
        test.striking_together = count;
        test.striking_expected = judged.expected;
      }
      // With 2,415 pairs and a 5 % level, a pair's own chance must be below about 0.000021 to get
      // in.
      if (ChanceOfBestOf(judged.at_least, pairs) < kLevel)
        found.push_back({judged.at_least, {a, b}});
    }
  }
  // No pair came out below certainty, as with an empty history, so the default pair 1 and 2 still
  // needs its figures. The 0 passed for `together` affects only the chance, which is not used
  // here.
  if (test.striking_chance == 1.0) {
    test.striking_together = test.Together(1, 2);
    test.striking_expected = JudgePairGivenCounts(game, total, static_cast<int>(counts[1]),
                                                  static_cast<int>(counts[2]), 0)
                                 .expected;
  }
  test.p_value = ChanceOfBestOf(test.striking_chance, pairs);
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [chance, pair] : found) test.beyond_chance.push_back(pair);
  return test;
}

}  // namespace report
