#pragma once

#include <vector>

#include "check/pay_table.h"

namespace check {

// The 95 % band of what a ticket of `spots` numbers wins in `draws` fair draws, per unit staked
// on each: from the 2.5 % to the 97.5 % point of the exact law of the sum, built by convolving
// the law of one draw's payout with itself. Payouts are taken to the hundredth. Only when that
// law would need more than about four million steps of its amounts (a huge top prize over many
// draws) is the normal approximation taken instead, and `exact` says so.
struct WinningsBand {
  double low = 0.0;
  double high = 0.0;
  bool exact = true;
};

WinningsBand BandOfWinnings(const PayTable& table, const data::Game& game, int spots, int draws);

// The bands after step, 2·step, ..., steps·step draws, each from the law of the one before, so
// that a chart's bands over time cost little more than the last one alone.
std::vector<WinningsBand> BandsOverTime(const PayTable& table, const data::Game& game, int spots,
                                        int step, int steps);

// The 95 % band of the count of successes in `trials` draws of chance `chance` each.
struct CountBand {
  double low = 0.0;
  double high = 0.0;
};
CountBand BinomialBand(int trials, double chance);

}  // namespace check
