#include "check/winnings_band.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "check/catch_law.h"
#include "check/payout_sum_band.h"
#include "check/simulated_sum_band.h"

namespace check {
namespace {

// One draw's payout in hundredths of a unit staked, for each way it pays, with its chance.
PayoutLaw OneDrawLaw(const PayTable& table, const data::Game& game, int spots, int draws) {
  PayoutLaw payouts{.atoms = {}, .draws = draws};
  for (const PayChance& way : table.PayLaw(spots, game)) {
    payouts.atoms.emplace_back(std::llround(way.payout * 100.0), way.chance);
  }
  return payouts;
}

// The same seed each time, so that a page shows the same band until its ticket changes.
constexpr std::uint64_t kSeed = 20261203;

std::optional<WinningsBand> ExactBandOf(const PayoutLaw& law) {
  const std::optional<SumBand> exact = ExactBandOfPayoutSum({&law, 1});
  if (!exact) return std::nullopt;
  return WinningsBand{.low = static_cast<double>(exact->low) / 100.0,
                      .high = static_cast<double>(exact->high) / 100.0,
                      .method = BandMethod::kExact,
                      .simulated_totals = 0,
                      .error = 0.0};
}

WinningsBand BandOf(const SimulatedSumBand& simulated) {
  return {.low = simulated.low / 100.0,
          .high = simulated.high / 100.0,
          .method = BandMethod::kSimulated,
          .simulated_totals = simulated.totals,
          .error = simulated.error / 100.0};
}

}  // namespace

WinningsBand BandOfWinnings(const PayTable& table, const data::Game& game, int spots, int draws) {
  if (draws <= 0) return {};
  const PayoutLaw law = OneDrawLaw(table, game, spots, draws);
  if (std::optional<WinningsBand> exact = ExactBandOf(law)) return *exact;
  model::SplitMix64 random(kSeed);
  return BandOf(SimulatedBandOfPayoutSum({&law, 1}, random));
}

std::vector<WinningsBand> BandsOverTime(const PayTable& table, const data::Game& game, int spots,
                                        int step, int steps) {
  std::vector<WinningsBand> bands;
  if (step <= 0) return bands;
  // Exact while within reach; the rest from one simulation of them all, which costs no more
  // than the longest alone.
  for (int j = 1; j <= steps; ++j) {
    const std::optional<WinningsBand> exact = ExactBandOf(OneDrawLaw(table, game, spots, step * j));
    if (!exact) break;
    bands.push_back(*exact);
  }
  if (static_cast<int>(bands.size()) == steps) return bands;
  model::SplitMix64 random(kSeed);
  const std::vector<SimulatedSumBand> simulated =
      SimulatedBandsOverTime(OneDrawLaw(table, game, spots, 1), step, steps, random);
  for (std::size_t j = bands.size(); j < simulated.size(); ++j)
    bands.push_back(BandOf(simulated[j]));
  return bands;
}

}  // namespace check
