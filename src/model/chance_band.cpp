#include "model/chance_band.h"

#include <cstdio>

namespace model {

std::int64_t DrawsCounted(const data::ByNumber<int>& counts, const data::Game& game) {
  std::int64_t total = 0;
  for (int n = 1; n <= game.pool; ++n) total += counts[static_cast<std::size_t>(n)];
  return total / game.drawn;
}

ChanceBand ChanceBandOf(const data::ByNumber<int>& counts, int pool, std::int64_t trials,
                        double share, int skipped) {
  ChanceBand chance;
  chance.expected = static_cast<double>(trials) * share;
  chance.band = BinomialBand(trials, share);
  for (int n = 1; n <= pool; ++n) {
    if (n == skipped) continue;
    ++chance.numbers;
    chance.inside += chance.band.Holds(counts[static_cast<std::size_t>(n)]) ? 1 : 0;
  }
  chance.expected_outside = chance.numbers * chance.band.outside_chance;
  char text[96];
  std::snprintf(text, sizeof text, "Chance band: %d of %d inside, %.1f expected outside",
                chance.inside, chance.numbers, chance.expected_outside);
  chance.words = text;
  return chance;
}

}  // namespace model
