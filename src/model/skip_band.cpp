#include "model/skip_band.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace model {
namespace {

// The chance of s skips before the k-th hit, from the log-gamma function: the terms far out in
// either tail are too small for a double to start from.
double Term(double k, double s, double share) {
  return std::exp(std::lgamma(k + s) - std::lgamma(k) - std::lgamma(s + 1.0) + k * std::log(share) +
                  s * std::log1p(-share));
}

}  // namespace

CountBand SkipSumBand(std::int64_t hits, double share) {
  if (hits <= 0 || share <= 0.0 || share >= 1.0) return {};
  const auto k = static_cast<double>(hits);
  const double miss = 1.0 - share;
  // Terms outward from the mode by the ratio of neighbours, which keeps each at full precision.
  const double mean = k * miss / share;
  const double spread = std::sqrt(k * miss) / share;
  const auto last = static_cast<std::int64_t>(mean + 12.0 * spread + 40.0);
  std::vector<double> terms(static_cast<std::size_t>(last) + 1, 0.0);
  const auto mode = static_cast<std::int64_t>(std::max(0.0, std::floor((k - 1.0) * miss / share)));
  terms[static_cast<std::size_t>(mode)] = Term(k, static_cast<double>(mode), share);
  for (std::int64_t s = mode; s < last; ++s) {
    const auto i = static_cast<std::size_t>(s);
    terms[i + 1] = terms[i] * (k + static_cast<double>(s)) / static_cast<double>(s + 1) * miss;
  }
  for (std::int64_t s = mode; s > 0; --s) {
    const auto i = static_cast<std::size_t>(s);
    terms[i - 1] = terms[i] * static_cast<double>(s) / (k + static_cast<double>(s) - 1.0) / miss;
  }
  CountBand band;
  double cumulative = 0.0;
  bool low_found = false;
  band.high = last;
  for (std::int64_t s = 0; s <= last; ++s) {
    const double before = cumulative;
    cumulative += terms[static_cast<std::size_t>(s)];
    if (!low_found && cumulative >= 0.025) {
      band.low = s;
      band.outside_chance = before;
      low_found = true;
    }
    if (cumulative >= 0.975) {
      band.high = s;
      band.outside_chance += 1.0 - cumulative;
      break;
    }
  }
  return band;
}

}  // namespace model
