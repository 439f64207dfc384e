#pragma once

#include <cstdint>
#include <string>

#include "data/game.h"
#include "model/binomial_band.h"

namespace model {

// What chance alone makes of a chart's counts: each of the numbers' counts binomial, `trials`
// tries at `share` each, under fair draws.
struct ChanceBand {
  double expected = 0.0;
  CountBand band;
  int numbers = 0;  // the counts charted
  int inside = 0;   // of those, the counts inside the band
  double expected_outside = 0.0;
  std::string words;  // "Chance band: 67 of 70 inside, 3.5 expected outside"
};

// The draws that give counts 1..pool (index 0 unused) of the game's count a draw.
std::int64_t DrawsCounted(const data::ByNumber<int>& counts, const data::Game& game);

// The band of counts 1..pool (index 0 unused) but the `skipped` number's (0 for none): the
// game's Share() for a number's count, its CompanionShare() for a tested number's companions.
ChanceBand ChanceBandOf(const data::ByNumber<int>& counts, int pool, std::int64_t trials,
                        double share, int skipped = 0);

}  // namespace model
