#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/binomial_band.h"

namespace model {

// A number's chance in one draw, 20 of 70, and a companion's in a draw that holds a given
// number, 19 of the other 69.
inline constexpr double kNumberShare = 20.0 / 70.0;
inline constexpr double kCompanionShare = 19.0 / 69.0;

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

// The draws that give counts 1..70 (index 0 unused) of 20 numbers a draw.
std::int64_t DrawsCounted(const std::array<int, 71>& counts);

// The band of counts 1..70 (index 0 unused) but the `skipped` number's (0 for none).
ChanceBand ChanceBandOf(const std::array<int, 71>& counts, std::int64_t trials, double share,
                        int skipped = 0);

}  // namespace model
