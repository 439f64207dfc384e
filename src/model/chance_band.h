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
  data::ByNumber<bool> outside{};  // the numbers whose counts lie outside the band
  // The chance that fair draws put at least as many outside. The counts share the draws' places,
  // so they are not independent: it is counted on seeded simulated fair draws.
  double outside_chance = 1.0;
  bool more_than_chance = false;  // that chance below 5 %
  // The line's verdict: "4 outside where chance gives 2.8: as chance gives", or "11 outside
  // where chance gives 2.8: more than chance gives, p = 0.001"; and the same shorter for a
  // narrow room ("11 outside, chance gives 2.8: more, p = 0.001").
  std::string words;
  std::string short_words;
};

// The draws that give counts 1..pool (index 0 unused) of the game's count a draw.
std::int64_t DrawsCounted(const data::ByNumber<int>& counts, const data::Game& game);

// The band of counts 1..pool (index 0 unused) but the `skipped` number's (0 for none): the
// game's Share() for a number's count, its CompanionShare() for a tested number's companions.
ChanceBand ChanceBandOf(const data::ByNumber<int>& counts, int pool, std::int64_t trials,
                        double share, int skipped = 0);

}  // namespace model
