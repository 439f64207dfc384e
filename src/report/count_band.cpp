/*
 * Finds the central 95 % band of a binomial count and the two-sided chance of a given count, using
 * Boost's cumulative distribution.
 */
#include "report/count_band.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

namespace report {
namespace {

using Law = boost::math::binomial_distribution<double>;

// The smallest count whose cumulative chance reaches `level`.
std::int64_t Quantile(const Law& law, std::int64_t trials, double level) {
  std::int64_t low = 0;
  std::int64_t high = trials;
  // Bisection: the answer stays within low..high, since the cumulative chance at `trials` is 1.
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (boost::math::cdf(law, static_cast<double>(middle)) >= level) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// The chance of a count strictly below `count`; Above is likewise strict.
double Below(const Law& law, std::int64_t count) {
  return count <= 0 ? 0.0 : boost::math::cdf(law, static_cast<double>(count - 1));
}

double Above(const Law& law, std::int64_t trials, std::int64_t count) {
  return count >= trials
             ? 0.0
             : boost::math::cdf(boost::math::complement(law, static_cast<double>(count)));
}

}  // namespace

CountBand BinomialBand(std::int64_t trials, double share) {
  if (trials <= 0) return {};
  const Law law(static_cast<double>(trials), share);
  CountBand band;
  band.low = Quantile(law, trials, 0.025);
  band.high = Quantile(law, trials, 0.975);
  // Whole counts rarely meet 2.5 % exactly, so the real chance outside is added up. For 10 trials
  // at 2/7 the band is 0..6 and about 0.8 % lies outside.
  band.outside_chance = Below(law, band.low) + Above(law, trials, band.high);
  return band;
}

double BinomialTwoSidedChance(std::int64_t trials, double share, std::int64_t count) {
  if (trials <= 0) return 1.0;
  const Law law(static_cast<double>(trials), share);
  const double expected = static_cast<double>(trials) * share;
  // Shifting the count by one makes the strict tails include it. For 6 of 10 at 2/7, the chance of
  // 6 or more is about 0.038, doubled to 0.075.
  const double tail = static_cast<double>(count) >= expected ? Above(law, trials, count - 1)
                                                             : Below(law, count + 1);
  return std::min(1.0, 2.0 * tail);
}

}  // namespace report
