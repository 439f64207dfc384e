#pragma once

#include <cstdint>
#include <span>

#include "model/split_mix64.h"

namespace model {

// Stretches of more sets than this have their counts drawn from the normal law, not set by set.
inline constexpr std::int64_t kLongestDrawnStretch = 150;

// Adds to counts[1..numbers] what `sets` fair sets of `taken` distinct numbers of 1..numbers
// count (a fair draw's numbers, or a tested number's companions in the draws it is in). Up to
// `drawn_up_to` sets each set is drawn; beyond, the counts come from their normal law: mean
// sets·s each, s = taken/numbers, variance sets·s(1 - s), and the covariance -sets·s(1 - s)/
// (numbers - 1) of two numbers that share a set's places, rounded to whole counts that keep
// their total.
void AddFairCounts(std::int64_t sets, int numbers, int taken, SplitMix64& random,
                   std::span<std::int64_t> counts, std::int64_t drawn_up_to = kLongestDrawnStretch);

}  // namespace model
