#pragma once

#include <cstdint>
#include <vector>

namespace model {

// The 95 % band of a count that chance draws from the binomial law of `trials` tries with chance
// `share` each: from its 2.5 % quantile to its 97.5 % one, the smallest counts whose cumulative
// chance reaches 2.5 % and 97.5 %. Whole counts cannot cut exactly 5 % off, so the band carries
// the chance that it leaves outside.
struct CountBand {
  std::int64_t low = 0;
  std::int64_t high = 0;
  double outside_chance = 0.0;  // P(count < low) + P(count > high)

  bool Holds(std::int64_t count) const { return count >= low && count <= high; }
};

// The laws are summed term by term here rather than taken from a library of distributions, so
// that the screens' chance bands need nothing the browser build lacks.
CountBand BinomialBand(std::int64_t trials, double share);

// The chance of a count at least as far from the expected as `count` on its side, twice: the
// exact two-sided tail of the binomial law, at most 1.
double BinomialTwoSidedChance(std::int64_t trials, double share, std::int64_t count);

// The same for every count of one law, its tails summed once: for a simulation that asks of
// thousands of counts. Each chance is bit for bit BinomialTwoSidedChance's.
class BinomialTwoSided {
 public:
  BinomialTwoSided(std::int64_t trials, double share);
  double Chance(std::int64_t count) const;

 private:
  double expected_ = 0.0;
  std::vector<double> at_most_;   // P(count <= k), summed upwards as Below sums
  std::vector<double> at_least_;  // P(count >= k), summed downwards as Above sums
};

}  // namespace model
