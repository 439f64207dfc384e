/*
 * Computes the binomial law term by term and derives bands and two-sided tail chances from it.
 * Terms builds the whole table, which Quantile, Below and Above then sum. BinomialBand and
 * BinomialTwoSidedChance build a table for each call, while BinomialTwoSided keeps running sums
 * from both ends, so that Chance only looks one up. Time and memory grow with the number of
 * trials.
 */
#include "model/binomial_band.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace model {
namespace {

// The chance of every count 0..trials. The term at the mode comes from the log-gamma function;
// the others by the ratio of neighbouring terms, outwards, so that each keeps its full precision
// and those too small for a double simply become zero.
std::vector<double> Terms(std::int64_t trials, double share) {
  const auto n = static_cast<double>(trials);
  std::vector<double> terms(static_cast<std::size_t>(trials) + 1, 0.0);
  // At shares of 0 and 1 the logarithms and the odds below would not be finite; all the chance
  // lies on one count, 0 or `trials`.
  if (share <= 0.0 || share >= 1.0) {
    terms[share <= 0.0 ? 0 : terms.size() - 1] = 1.0;
    return terms;
  }
  const double odds = share / (1.0 - share);
  // The min guards against a share just under 1, where rounding could carry the product up to
  // trials + 1, one past the table.
  const auto mode = std::min(trials, static_cast<std::int64_t>(std::floor((n + 1.0) * share)));
  const auto m = static_cast<double>(mode);
  terms[static_cast<std::size_t>(mode)] =
      std::exp(std::lgamma(n + 1.0) - std::lgamma(m + 1.0) - std::lgamma(n - m + 1.0) +
               m * std::log(share) + (n - m) * std::log1p(-share));
  // For 4 trials at 0.5 the mode is 2 with 0.375; the next terms are 0.375 * 2 / 3 = 0.25 and 0.25
  // * 1 / 4 = 0.0625.
  for (std::int64_t k = mode; k < trials; ++k) {
    const auto i = static_cast<std::size_t>(k);
    terms[i + 1] = terms[i] * static_cast<double>(trials - k) / static_cast<double>(k + 1) * odds;
  }
  for (std::int64_t k = mode; k > 0; --k) {
    const auto i = static_cast<std::size_t>(k);
    terms[i - 1] = terms[i] * static_cast<double>(k) / static_cast<double>(trials - k + 1) / odds;
  }
  return terms;
}

// The smallest count whose cumulative chance reaches `level`.
std::int64_t Quantile(const std::vector<double>& terms, double level) {
  double cumulative = 0.0;
  for (std::size_t k = 0; k < terms.size(); ++k) {
    cumulative += terms[k];
    if (cumulative >= level) return static_cast<std::int64_t>(k);
  }
  // Reached when rounding keeps the full sum just under `level`; the last count then stands.
  return static_cast<std::int64_t>(terms.size()) - 1;
}

// P(count < below) and P(count > above), each summed over its own tail.
double Below(const std::vector<double>& terms, std::int64_t below) {
  double sum = 0.0;
  for (std::int64_t k = 0; k < std::min<std::int64_t>(below, std::ssize(terms)); ++k) {
    sum += terms[static_cast<std::size_t>(k)];
  }
  return sum;
}

// Sums from the far end, smallest terms first, rather than taking 1 minus the lower part, which
// would lose a very small tail to rounding. An `above` under 0 sums the whole table.
double Above(const std::vector<double>& terms, std::int64_t above) {
  double sum = 0.0;
  for (std::int64_t k = std::ssize(terms) - 1; k > above && k >= 0; --k) {
    sum += terms[static_cast<std::size_t>(k)];
  }
  return sum;
}

}  // namespace

CountBand BinomialBand(std::int64_t trials, double share) {
  if (trials <= 0) return {};
  const std::vector<double> terms = Terms(trials, share);
  CountBand band;
  // For 10 trials at 0.5 the sums reach 0.0107 at 1 and 0.0547 at 2, so low is 2; they reach 0.945
  // at 7 and 0.989 at 8, so high is 8. About 0.021 is left outside.
  band.low = Quantile(terms, 0.025);
  band.high = Quantile(terms, 0.975);
  band.outside_chance = Below(terms, band.low) + Above(terms, band.high);
  return band;
}

double BinomialTwoSidedChance(std::int64_t trials, double share, std::int64_t count) {
  if (trials <= 0) return 1.0;
  const std::vector<double> terms = Terms(trials, share);
  const double expected = static_cast<double>(trials) * share;
  // The tail includes `count` itself, hence the shift by one. For 8 of 10 at 0.5 it is 56/1024,
  // doubled to about 0.109. Near the expected count the doubled tail can pass 1, so it is capped.
  const double tail =
      static_cast<double>(count) >= expected ? Above(terms, count - 1) : Below(terms, count + 1);
  return std::min(1.0, 2.0 * tail);
}

BinomialTwoSided::BinomialTwoSided(std::int64_t trials, double share)
    : expected_(static_cast<double>(trials) * share) {
  // Leaves both tables empty, which Chance answers with 1.
  if (trials <= 0) return;
  const std::vector<double> terms = Terms(trials, share);
  at_most_.resize(terms.size());
  at_least_.resize(terms.size());
  double sum = 0.0;
  // The order of adding must stay that of Below here and of Above in the next loop; another order
  // would round differently and break the bit for bit match.
  for (std::size_t k = 0; k < terms.size(); ++k) at_most_[k] = (sum += terms[k]);
  sum = 0.0;
  for (std::size_t k = terms.size(); k-- > 0;) at_least_[k] = (sum += terms[k]);
}

double BinomialTwoSided::Chance(std::int64_t count) const {
  if (at_most_.empty()) return 1.0;
  const std::int64_t last = std::ssize(at_most_) - 1;
  // Counts beyond the table get what the summing functions would give: 0 past the far end of their
  // own tail.
  const double tail =
      static_cast<double>(count) >= expected_
          ? (count > last ? 0.0
                          : at_least_[static_cast<std::size_t>(std::max<std::int64_t>(count, 0))])
          : (count < 0 ? 0.0 : at_most_[static_cast<std::size_t>(std::min(count, last))]);
  return std::min(1.0, 2.0 * tail);
}

}  // namespace model
