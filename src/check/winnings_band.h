#pragma once

#include <vector>

#include "check/pay_table.h"

namespace check {

// How a band of winnings was found.
enum class BandMethod {
  kExact,      // from the exact law of the sum
  kSimulated,  // from simulated histories, as many as `simulated_totals` says
};

// The 95 % band of what a ticket of `spots` numbers wins in `draws` fair draws, per unit staked
// on each: from the 2.5 % to the 97.5 % point of the law of the sum of its payouts, taken to the
// hundredth. Exact (ExactBandOfPayoutSum) for ordinary pay tables, however large their prizes;
// only where that would take too long or too much memory is it read from simulated histories,
// and then `error` is the standard error of its ends.
struct WinningsBand {
  double low = 0.0;
  double high = 0.0;
  BandMethod method = BandMethod::kExact;
  int simulated_totals = 0;
  double error = 0.0;

  bool exact() const { return method == BandMethod::kExact; }
};

WinningsBand BandOfWinnings(const PayTable& table, const data::Game& game, int spots, int draws);

// The bands after step, 2·step, ..., steps·step draws.
std::vector<WinningsBand> BandsOverTime(const PayTable& table, const data::Game& game, int spots,
                                        int step, int steps);

}  // namespace check
