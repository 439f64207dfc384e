/*
 * Gives the range a pair's shared count should fall in when both numbers' own counts are known.
 * PairCountWeights weighs each possible shared count relative to the first; PairBandGivenCounts
 * supplies the odds, then sums and accumulates the weights to find both ends.
 */
#include "model/pair_band.h"

#include <algorithm>
#include <vector>

namespace model {

// With both counts in 0..draws, highest is never below lowest, so there is at least one entry.
std::vector<double> PairCountWeights(int draws, int count_a, int count_b, double odds) {
  const int lowest = std::max(0, count_a + count_b - draws);
  const int highest = std::min(count_a, count_b);
  // Each from the one before, by the ratio of neighbours; rescaled when they grow large, so that
  // none overflows before they are summed.
  std::vector<double> terms(static_cast<std::size_t>(highest - lowest + 1));
  double term = 1.0;
  for (int x = lowest; x <= highest; ++x) {
    terms[static_cast<std::size_t>(x - lowest)] = term;
    // With 10 draws, counts 3 and 4 and odds 1, the weights run 1, 3, 1.8, 0.2.
    term *=
        odds * (count_a - x) * (count_b - x) / ((x + 1.0) * (draws - count_a - count_b + x + 1.0));
    if (term > 1e250) {
      for (double& t : terms) t *= 1e-250;
      term *= 1e-250;
    }
  }
  return terms;
}

CountBand PairBandGivenCounts(const data::Game& game, int draws, int count_a, int count_b) {
  const int lowest = std::max(0, count_a + count_b - draws);
  const int highest = std::min(count_a, count_b);
  CountBand band{.low = lowest, .high = std::max(lowest, highest), .outside_chance = 0.0};
  if (highest <= lowest) return band;
  const double others = game.pool - 1.0;
  const double with = (game.drawn - 1.0) / others;  // the second's chance beside the first
  const double without = game.drawn / others;       // and in a draw without it
  // For 20 of 70 this is (19/50) / (20/49) = 0.931, as the first number has used one place.
  const double odds = (with / (1.0 - with)) / (without / (1.0 - without));
  const std::vector<double> terms = PairCountWeights(draws, count_a, count_b, odds);
  double all = 0.0;
  for (double t : terms) all += t;
  double cumulative = 0.0;
  bool low_found = false;
  for (int x = lowest; x <= highest; ++x) {
    const double before = cumulative;
    cumulative += terms[static_cast<std::size_t>(x - lowest)] / all;
    if (!low_found && cumulative >= 0.025) {
      band.low = x;
      band.outside_chance = before;
      low_found = true;
    }
    if (cumulative >= 0.975) {
      band.high = x;
      // The lower tail is already stored here, since 0.025 is reached no later than 0.975.
      band.outside_chance += 1.0 - cumulative;
      break;
    }
  }
  return band;
}

}  // namespace model
