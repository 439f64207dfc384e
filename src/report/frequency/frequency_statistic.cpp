/*
 * Counts each number over the tail of a history, which must run oldest first, and sets the counts
 * against chance by a band, a chi-square and each number's exact binomial chance. TestFrequencies
 * repeats this for each fixed period that fits and ends with the whole history, an order its
 * readers rely on.
 */
#include "report/frequency/frequency_statistic.h"

#include <algorithm>

#include "data/period_tables.h"

namespace report {

FrequencyTest TestFrequency(std::span<const data::Draw> draws, const data::Game& game, int period) {
  FrequencyTest test;
  test.game = game;
  test.period = std::min(period, static_cast<int>(draws.size()));
  for (const data::Draw& draw : draws.last(static_cast<std::size_t>(test.period))) {
    for (std::uint8_t number : draw) ++test.counts[number];
  }
  // A game that draws fewer numbers than a draw has places leaves zeros there, which the loop
  // counted in slot 0.
  test.counts[0] = 0;
  const double share = game.Share();
  test.expected = test.period * share;
  test.band = model::BinomialBand(test.period, share);
  test.expected_outside = game.pool * test.band.outside_chance;
  test.uniformity = TestUniformity(test.counts, game.pool, test.period, game.drawn);
  for (int n = 1; n <= game.pool; ++n) {
    test.outside_band += test.Outside(n) ? 1 : 0;
    const double chance = model::BinomialTwoSidedChance(test.period, share, test.counts[n]);
    if (chance < test.most_extreme_chance) {
      test.most_extreme_chance = chance;
      test.most_extreme = n;
    }
  }
  test.best_of_70 = ChanceOfBestOf(test.most_extreme_chance, game.pool);
  return test;
}

std::vector<FrequencyTest> TestFrequencies(std::span<const data::Draw> draws,
                                           const data::Game& game) {
  const int total = static_cast<int>(draws.size());
  std::vector<FrequencyTest> tests;
  for (int p = 1; p <= 5; ++p) {
    const int period = data::kPeriodLength[static_cast<std::size_t>(p)];
    if (period <= total) tests.push_back(TestFrequency(draws, game, period));
  }
  // Under 7 draws this is the only test.
  tests.push_back(TestFrequency(draws, game, total));
  return tests;
}

}  // namespace report
