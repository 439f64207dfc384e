#pragma once

#include <array>
#include <optional>
#include <string>

#include "random.h"

namespace history_generator {

// Which of the recent-window records 1..182 hold the tested number (index 0 unused).
struct HitPattern {
  std::array<bool, 183> drawn{};
};

// Draws, uniformly among all patterns that reproduce the tested number's regression rows and
// its membership in the fixed rows, one hit pattern. The search is exact: each period's row
// fixes its count and the sum of its hit positions, and the nested periods turn those into a
// count and a sum per band, which are met by rejection sampling. Returns nothing, with the
// reason in `problem`, when the figures admit no pattern.
std::optional<HitPattern> FindHitPattern(Random& random, std::string* problem);

}  // namespace history_generator
