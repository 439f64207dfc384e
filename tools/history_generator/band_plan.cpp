/*
 * Draws at random how a number's hits are split over five bands, within given limits. A recursive
 * search lists each allowed split with the logarithm of its binomial chance, and one is then
 * picked in proportion to those chances. SetOverdueRange only narrows the limits on the weighted
 * count, so it has to run before the draw that should respect them.
 */
#include "band_plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "history_facts.h"

namespace history_generator {

namespace {

constexpr double kShare = 2.0 / 7.0;

int BandLength(int band) { return PeriodStart(band + 1) - PeriodStart(band); }

// Logarithm of the chance of exactly `hits` in `trials` at kShare each. lgamma(n + 1) is log n!,
// which stays small where the factorial itself would overflow. For 2 trials and 1 hit the chance
// is 2 * 2/7 * 5/7 = 20/49.
double LogBinomial(int trials, int hits) {
  return std::lgamma(trials + 1.0) - std::lgamma(hits + 1.0) - std::lgamma(trials - hits + 1.0) +
         hits * std::log(kShare) + (trials - hits) * std::log(1 - kShare);
}

// Rounds up, for a non-negative a and a positive b: 5460 by 11 gives 497.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

struct Candidate {
  BandPlan plan;
  double log_weight;
};

// `plan` is scratch space that the recursion overwrites, and `found` keeps copies of it. `limits`
// is a reference, so the caller's object must outlive the search.
struct Search {
  const BandLimits& limits;
  std::vector<Candidate> found;
  BandPlan plan;
  std::array<std::vector<double>, 6> log_chance;
  std::array<int, 6> reach{};  // the most the bands below band b can add to the weighted count

  explicit Search(const BandLimits& l) : limits(l) {
    for (int b = 1; b <= 5; ++b) {
      const auto i = static_cast<std::size_t>(b);
      for (int c = 0; c <= BandLength(b); ++c)
        log_chance[i].push_back(LogBinomial(BandLength(b), c));
      if (b < 5) reach[i + 1] = reach[i] + kBandWeight[i] * limits.most[i];
    }
  }

  // Chooses counts from band 5 down to band 1, carrying the sums along; at band 0 the split is
  // complete and is checked as a whole.
  void Enumerate(int band, int weighted, int window, double log_weight) {
    if (band == 0) {
      // Drops splits whose distance from the hottest count is a non-zero multiple of the step; a
      // distance of zero is allowed.
      const bool exact =
          weighted != kHottestWeighted && (kHottestWeighted - weighted) % kExactHeightStep == 0;
      if (weighted >= limits.weighted_least && window >= limits.window_least &&
          window <= limits.window_most && !exact) {
        found.push_back({plan, log_weight});
      }
      return;
    }
    const auto b = static_cast<std::size_t>(band);
    for (int c = limits.least[b]; c <= limits.most[b]; ++c) {
      const int sum = weighted + kBandWeight[b] * c;
      // The sum only grows with c, given weights that are not negative, so too large a sum ends
      // the loop. One that is too small may still be mended by a larger c, so the next line merely
      // skips it.
      if (sum > limits.weighted_most) break;
      if (sum + reach[b] < limits.weighted_least) continue;
      plan.counts[b] = c;
      Enumerate(band - 1, sum, window + c, log_weight + log_chance[b][static_cast<std::size_t>(c)]);
    }
  }
};

}  // namespace

void SetOverdueRange(int number, BandLimits& limits) {
  int lowest = kOverdueOtherLowest, highest = kOverdueOtherHighest;
  for (const OverdueHeight& h : kOverdueHeights) {
    if (h.number == number) lowest = highest = h.quarter_height;
  }
  // Height unit q holds the distances k from the hottest number with floor(11 k / 5460) = q.
  const int k_least = CeilDiv(kExactHeightStep * lowest, 11);
  // With a step of 5460, height 1 covers distances 497 to 992. The larger distance means the
  // smaller weighted count, so the bounds swap below.
  const int k_most = CeilDiv(kExactHeightStep * (highest + 1), 11) - 1;
  limits.weighted_least = kHottestWeighted - k_most;
  limits.weighted_most = kHottestWeighted - k_least;
  if (number == kHottestNumber) limits.weighted_least = kHottestWeighted;
  if (number == kColdestOverdueNumber) {
    limits.weighted_least = limits.weighted_most = kColdestOverdueWeighted;
  }
}

std::optional<BandPlan> DrawBandPlan(const BandLimits& limits, Random& random) {
  Search search(limits);
  search.Enumerate(5, 0, 0, 0.0);
  // Returns before `random` is used, so a failed draw does not advance it.
  if (search.found.empty()) return std::nullopt;
  // Dividing all weights by the largest keeps the total from underflowing to zero: logarithms of
  // -1000 and -1001 become weights 1 and 0.37.
  double top = search.found.front().log_weight;
  for (const Candidate& c : search.found) top = std::max(top, c.log_weight);
  double total = 0;
  for (const Candidate& c : search.found) total += std::exp(c.log_weight - top);
  // With weights 1 and 0.37, a pick of 1.2 passes the first candidate and lands on the second.
  double pick = random.Unit() * total;
  for (const Candidate& c : search.found) {
    pick -= std::exp(c.log_weight - top);
    if (pick < 0) return c.plan;
  }
  // Reached only if rounding leaves `pick` at or just above zero after the last candidate.
  return search.found.back().plan;
}

}  // namespace history_generator
