#pragma once

#include <array>
#include <optional>

#include "random.h"

namespace history_generator {

// How many draws of each overdue band (1..5; index 0 unused) hold one number.
struct BandPlan {
  std::array<int, 6> counts{};
};

// Limits on a plan: per band, the fewest and most draws the number can be in; the same for the
// whole recent window; and the range of its weighted count (the sum over the bands of
// kBandWeight[p] * counts[p]), which sets its overdue score.
struct BandLimits {
  std::array<int, 6> least{};
  std::array<int, 6> most{};
  int window_least = 0;
  int window_most = 0;
  int weighted_least = 0;
  int weighted_most = 0;
};

// The weighted counts that give `number` the overdue height the chart shows for it (or, for a
// number it does not name, a height between the named hot and cold ones).
void SetOverdueRange(int number, BandLimits& limits);

// Draws a plan within the limits with the probability a fair lottery gives it among all such
// plans. Plans whose overdue height is an exact integer product are left out, since rounding
// could then put it on either side. Nothing when no plan exists.
std::optional<BandPlan> DrawBandPlan(const BandLimits& limits, Random& random);

}  // namespace history_generator
