#pragma once

#include <array>
#include <cstdint>

#include "analyses/digit_font.h"
#include "analyses/random_source.h"
#include "analyses/time_seeded_random.h"

namespace analyses {

inline constexpr int kRandomSetSize = 10;
using RandomSet = std::array<std::uint8_t, kRandomSetSize>;

// Reseeds `source`, then fills entries 0..last with distinct numbers 1..70, drawing again for
// the same entry whenever a number repeats an earlier one. Entries above `last` keep their
// values; `last` is limited to 0..9.
void GenerateRandomSet(RandomSet& set, int last, RandomSource& source);

// Sorts entries 0..last ascending in place by pairwise exchange, as the paint does.
void SortRandomSet(RandomSet& set, int last);

}  // namespace analyses
