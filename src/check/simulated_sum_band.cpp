/*
 * Reads the 2.5 % and 97.5 % points of a payout sum off many random histories. Each law becomes an
 * AliasTable, whose draws are added into one sum a history; BandOfSums sorts the sums for the two
 * points, then does the same on batches of them so that BatchError can turn their disagreement
 * into an error. Both simulations advance the caller's generator, so repeating a result takes the
 * same seed and order of calls.
 */
#include "check/simulated_sum_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace check {
namespace {

constexpr double kLowPoint = 0.025;
constexpr double kHighPoint = 0.975;

// Draws from a law in constant time each, by Walker's alias method.
class AliasTable {
 public:
  // Each atom gets a column of equal width, and its chance times n says how full it is; the room
  // left by one below 1 is filled from one above. Chances 0.75 and 0.25 scale to 1.5 and 0.5: the
  // second column keeps 0.5 and gives its other half to the first atom, which is left with 1. This
  // balances only when the chances sum to 1.
  explicit AliasTable(const PayoutLaw& law) {
    const std::size_t n = law.atoms.size();
    for (const auto& [amount, chance] : law.atoms) amounts_.push_back(static_cast<double>(amount));
    chance_.resize(n);
    alias_.resize(n);
    std::vector<double> scaled;
    for (const auto& [amount, chance] : law.atoms) {
      scaled.push_back(chance * static_cast<double>(n));
    }
    std::vector<std::size_t> small;
    std::vector<std::size_t> large;
    for (std::size_t i = 0; i < n; ++i) (scaled[i] < 1.0 ? small : large).push_back(i);
    while (!small.empty() && !large.empty()) {
      const std::size_t s = small.back();
      small.pop_back();
      const std::size_t l = large.back();
      chance_[s] = scaled[s];
      alias_[s] = l;
      scaled[l] -= 1.0 - scaled[s];
      if (scaled[l] < 1.0) {
        large.pop_back();
        small.push_back(l);
      }
    }
    // Columns still listed are full but for rounding; 1.0 keeps Draw from their unset alias, as u
    // stays below 1.
    for (std::size_t i : small) chance_[i] = 1.0;
    for (std::size_t i : large) chance_[i] = 1.0;
  }

  // One word of bits for both choices: its high half picks the column (by a product, without
  // a division), its low half the side, to 2^-32.
  double Draw(model::SplitMix64& random) const {
    const std::uint64_t bits = random();
    const auto i = static_cast<std::size_t>(((bits >> 32) * amounts_.size()) >> 32);
    const double u = static_cast<double>(bits & 0xffffffffULL) * 0x1.0p-32;
    return amounts_[u < chance_[i] ? i : alias_[i]];
  }

 private:
  std::vector<double> amounts_;
  std::vector<double> chance_;
  std::vector<std::size_t> alias_;
};

// The 2.5 % and 97.5 % points of a sample, as the least amount reached or undercut by that
// share of it.
std::pair<double, double> BandOfSample(std::vector<double> sample) {
  std::sort(sample.begin(), sample.end());
  const auto at = [&sample](double point) {
    // The rank counts from 1, the index from 0: of 2000 sums, the 50th and 1950th are at 49 and
    // 1949. The max keeps a rank of 0 from wrapping round.
    const auto index =
        static_cast<std::size_t>(std::ceil(point * static_cast<double>(sample.size())));
    return sample[std::min(sample.size() - 1, std::max<std::size_t>(index, 1) - 1)];
  };
  return {at(kLowPoint), at(kHighPoint)};
}

}  // namespace

double BatchError(const std::vector<std::pair<double, double>>& batches) {
  std::pair<double, double> mean{};
  for (const auto& [low, high] : batches) {
    mean.first += low / static_cast<double>(batches.size());
    mean.second += high / static_cast<double>(batches.size());
  }
  std::pair<double, double> spread{};
  for (const auto& [low, high] : batches) {
    spread.first += (low - mean.first) * (low - mean.first);
    spread.second += (high - mean.second) * (high - mean.second);
  }
  // The worse end speaks for both. It takes two batches or more: a spread of 1000 over five gives
  // 1000 / 4 = 250, then sqrt(250 / 5), about 7.1.
  const double variance =
      std::max(spread.first, spread.second) / static_cast<double>(batches.size() - 1);
  return std::sqrt(variance / static_cast<double>(batches.size()));
}

// The band of a sample of sums, with the error from its batches.
SimulatedSumBand BandOfSums(const std::vector<double>& sums) {
  SimulatedSumBand band;
  std::tie(band.low, band.high) = BandOfSample(sums);
  band.totals = static_cast<int>(sums.size());
  std::vector<std::pair<double, double>> batches;
  // Sums left over by this division count in the band but in no batch.
  const std::size_t per_batch = sums.size() / kSimulatedBatches;
  for (int b = 0; b < kSimulatedBatches; ++b) {
    const auto first =
        sums.begin() + static_cast<std::ptrdiff_t>(per_batch * static_cast<std::size_t>(b));
    batches.push_back(
        BandOfSample(std::vector<double>(first, first + static_cast<std::ptrdiff_t>(per_batch))));
  }
  band.error = BatchError(batches);
  return band;
}

std::vector<SimulatedSumBand> SimulatedBandsOverTime(const PayoutLaw& law, int step, int steps,
                                                     model::SplitMix64& random, int totals) {
  const AliasTable table(law);
  std::vector<std::vector<double>> sums(static_cast<std::size_t>(steps),
                                        std::vector<double>(static_cast<std::size_t>(totals)));
  for (std::size_t t = 0; t < static_cast<std::size_t>(totals); ++t) {
    // The sum runs on through all the steps, so a history is drawn once, and the bands of
    // different steps are not independent.
    double sum = 0.0;
    for (std::size_t j = 0; j < sums.size(); ++j) {
      for (int d = 0; d < step; ++d) sum += table.Draw(random);
      sums[j][t] = sum;
    }
  }
  std::vector<SimulatedSumBand> bands;
  bands.reserve(sums.size());
  for (const std::vector<double>& at : sums) bands.push_back(BandOfSums(at));
  return bands;
}

SimulatedSumBand SimulatedBandOfPayoutSum(std::span<const PayoutLaw> laws,
                                          model::SplitMix64& random, int totals) {
  std::vector<AliasTable> tables;
  for (const PayoutLaw& law : laws) tables.emplace_back(law);
  std::vector<double> sums(static_cast<std::size_t>(totals));
  for (double& sum : sums) {
    sum = 0.0;
    for (std::size_t g = 0; g < laws.size(); ++g) {
      for (long long d = 0; d < laws[g].draws; ++d) sum += tables[g].Draw(random);
    }
  }
  return BandOfSums(sums);
}

}  // namespace check
