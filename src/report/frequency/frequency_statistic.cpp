#include "report/frequency/frequency_statistic.h"

#include <algorithm>

#include "data/period_tables.h"

namespace report {

FrequencyTest TestFrequency(std::span<const data::Draw> draws, int period) {
  FrequencyTest test;
  test.period = std::min(period, static_cast<int>(draws.size()));
  for (const data::Draw& draw : draws.last(static_cast<std::size_t>(test.period))) {
    for (std::uint8_t number : draw) ++test.counts[number];
  }
  test.expected = test.period * kShare;
  test.band = model::BinomialBand(test.period, kShare);
  test.expected_outside = kNumbers * test.band.outside_chance;
  test.uniformity = TestUniformity(test.counts, test.period, kDrawn);
  for (int n = 1; n <= kNumbers; ++n) {
    test.outside_band += test.Outside(n) ? 1 : 0;
    const double chance = model::BinomialTwoSidedChance(test.period, kShare, test.counts[n]);
    if (chance < test.most_extreme_chance) {
      test.most_extreme_chance = chance;
      test.most_extreme = n;
    }
  }
  test.best_of_70 = ChanceOfBestOf(test.most_extreme_chance, kNumbers);
  return test;
}

std::vector<FrequencyTest> TestFrequencies(std::span<const data::Draw> draws) {
  const int total = static_cast<int>(draws.size());
  std::vector<FrequencyTest> tests;
  for (int p = 1; p <= 5; ++p) {
    const int period = data::kPeriodLength[static_cast<std::size_t>(p)];
    if (period <= total) tests.push_back(TestFrequency(draws, period));
  }
  tests.push_back(TestFrequency(draws, total));
  return tests;
}

}  // namespace report
