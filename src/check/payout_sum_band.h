#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace check {

// One kind of draw: the law of its payout as (amount in hundredths, chance) for each amount it
// can pay, and how many independent draws of it are summed.
struct PayoutLaw {
  std::vector<std::pair<std::int64_t, double>> atoms;
  long long draws = 0;
};

// The 2.5 % and 97.5 % points of a sum of payouts, in hundredths, and the chance that the law
// they were read from left out (counts of rare catches and tails too unlikely to count).
struct SumBand {
  std::int64_t low = 0;
  std::int64_t high = 0;
  double left_out = 0.0;
};

// The band from the exact law of the sum of every draw of `laws`, without a lattice of every
// hundredth up to the largest prize: a draw's payout takes only a few amounts, so the rare ones
// (top catches) are split off and summed as a mixture over how many of each the draws hold,
// while the common ones are summed on a lattice spanning only where their sum can fall. The
// left-out chance is below 1e-12. Nothing when even that would take more than about 50 MB or a
// second; the caller then simulates.
std::optional<SumBand> ExactBandOfPayoutSum(std::span<const PayoutLaw> laws);

}  // namespace check
