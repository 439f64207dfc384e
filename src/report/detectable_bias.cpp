/*
 * Works out how large a bias must be before a test would flag it with the wanted power. The share
 * and pair figures find the exact binomial threshold and then bisect for the excess that reaches
 * it; slopes and means use normal quantiles, and chi-square cells the noncentral law. Infinity
 * stands for a bias that cannot be shown, and DetectableJson turns it into null.
 */
#include "report/detectable_bias.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <limits>

#include "pages/chance_model.h"
#include "pages/chance_words.h"

namespace report {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// The least count whose chance of being reached is at most half of `level`: the two-sided
// exact test's upper threshold.
double UpperThreshold(int draws, double share, double level) {
  const boost::math::binomial_distribution<double> law(draws, share);
  // The search keeps low failing and high passing, starting from the mean and from a count beyond
  // reach. For 10 draws, share 0.5 and level 0.05, 8 fails (0.055 against 0.025) and 9 passes
  // (0.011), so 9 is returned.
  int low = static_cast<int>(std::floor(draws * share));
  int high = draws + 1;
  while (low + 1 < high) {
    const int mid = (low + high) / 2;
    const double tail = boost::math::cdf(boost::math::complement(law, mid - 1));
    if (tail <= level / 2.0) {
      high = mid;
    } else {
      low = mid;
    }
  }
  return high;
}

// The smallest excess e for which draws of chance share·(1 + e) reach `threshold` with the power.
double ExcessReaching(int draws, double share, double threshold) {
  // Happens when even a hit in every draw is too likely by chance to be flagged.
  if (threshold > draws) return kNone;
  auto power = [&](double excess) {
    const double raised = std::min(1.0, share * (1.0 + excess));
    if (raised >= 1.0) return 1.0;
    const boost::math::binomial_distribution<double> law(draws, raised);
    return boost::math::cdf(boost::math::complement(law, threshold - 1.0));
  };
  double low = 0.0;
  // The excess that lifts the chance to 1: 2.5 for a share of 2/7.
  double high = 1.0 / share - 1.0;
  if (power(high) < kPower) return kNone;
  for (int step = 0; step < 60; ++step) {
    const double mid = (low + high) / 2.0;
    (power(mid) >= kPower ? high : low) = mid;
  }
  // The upper end has met the power at every step, so it is the one to return.
  return high;
}

// The normal value exceeded with this chance: 0.025 gives about 1.96 and 0.2 about 0.84.
double NormalQuantileAbove(double chance) {
  return boost::math::quantile(boost::math::complement(boost::math::normal(), chance));
}

}  // namespace

double DetectableShareExcess(int draws, double share, double number_level) {
  if (draws <= 0) return kNone;
  return ExcessReaching(draws, share, UpperThreshold(draws, share, number_level));
}

double DetectablePairExcess(int draws, double pair_share, double pair_level) {
  if (draws <= 0) return kNone;
  return ExcessReaching(draws, pair_share, UpperThreshold(draws, pair_share, pair_level));
}

double DetectableSlope(int draws, double share, double number_level) {
  if (draws < 3) return kNone;
  // A steady change b per draw gives r = b·sd(t)/sd(drawn) and z = r·sqrt(n - 1).
  const double n = draws;
  const double spread_of_time = std::sqrt((n * n - 1.0) / 12.0);
  const double spread_of_draws = std::sqrt(share * (1.0 - share));
  // The first term reaches the threshold, the second goes far enough past it for the power: 1.96 +
  // 0.84 = 2.80 at level 0.05. With 1000 draws and share 2/7 the slope is about 0.00014 a draw.
  const double z = NormalQuantileAbove(number_level / 2.0) + NormalQuantileAbove(1.0 - kPower);
  return z * spread_of_draws / (spread_of_time * std::sqrt(n - 1.0));
}

double DetectableCellExcess(double total, double share, int df, double level) {
  if (total <= 0.0 || df <= 0 || share <= 0.0 || share >= 1.0) return kNone;
  const double critical =
      boost::math::quantile(boost::math::complement(boost::math::chi_squared(df), level));
  auto power = [&](double centre) {
    return boost::math::cdf(
        boost::math::complement(boost::math::non_central_chi_squared(df, centre), critical));
  };
  double low = 0.0;
  // Doubled until it meets the power, as the centre has no natural upper limit to bisect from.
  double high = 1.0;
  while (power(high) < kPower) high *= 2.0;
  for (int step = 0; step < 60; ++step) {
    const double mid = (low + high) / 2.0;
    (power(mid) >= kPower ? high : low) = mid;
  }
  // Solves the centre formula for e: a centre of 7.85, total 1000 and share 0.1 give about 0.27.
  return std::sqrt(high * (1.0 - share) / (total * share));
}

double DetectableMeanChange(double error, double level) {
  return error * (NormalQuantileAbove(level / 2.0) + NormalQuantileAbove(1.0 - kPower));
}

nlohmann::ordered_json DetectableJson(double value, const char* measure, const std::string& text) {
  return {{"value", std::isfinite(value) ? nlohmann::ordered_json(value) : nullptr},
          {"measure", measure},
          {"power", kPower},
          {"text", text}};
}

std::string ExcessText(double excess) {
  // One decimal below 10 %, none from there on: 0.043 reads 4.3 %, 0.43 reads 43 %.
  const double percent = 100.0 * excess;
  return FigureText(percent, percent < 10.0 ? 1 : 0) + " %";
}

}  // namespace report
