#pragma once

#include <span>
#include <utility>
#include <vector>

#include "check/payout_sum_band.h"
#include "model/split_mix64.h"

namespace check {

// Sums of simulated histories a simulated band is read from.
inline constexpr int kSimulatedTotals = 2000;
// The sums are also taken in this many batches, whose bands' spread gives the error.
inline constexpr int kSimulatedBatches = 5;

// A band read from simulated sums, in hundredths, with how many and the standard error of its
// ends.
struct SimulatedSumBand {
  double low = 0.0;
  double high = 0.0;
  int totals = 0;
  double error = 0.0;
};

// The band of the sum of every draw of `laws` from `totals` simulated sums, each draw's payout
// drawn from its law: for when the exact law is out of reach.
SimulatedSumBand SimulatedBandOfPayoutSum(std::span<const PayoutLaw> laws,
                                          model::SplitMix64& random, int totals = kSimulatedTotals);

// The bands after step, 2·step, ..., steps·step draws of `law`, read off the same simulated
// histories as they go.
std::vector<SimulatedSumBand> SimulatedBandsOverTime(const PayoutLaw& law, int step, int steps,
                                                     model::SplitMix64& random,
                                                     int totals = kSimulatedTotals);

// The standard error of a band's ends from the bands of equal batches of a simulation: their
// spread over the root of their count.
double BatchError(const std::vector<std::pair<double, double>>& batches);

}  // namespace check
