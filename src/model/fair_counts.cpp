/*
 * Adds simulated counts of fair draws to totals the caller holds. AddFairCounts picks one of two
 * routes: few sets are drawn one by one, many get all their counts at once from a normal
 * approximation. Both add to the entries from index 1 on and advance the caller's generator, so
 * the result depends on what was drawn from it before.
 */
#include "model/fair_counts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "data/game.h"

namespace model {
namespace {

// Each set's numbers picked until it holds enough distinct ones, two picks from each word of
// random bits.
void AddDrawnCounts(std::int64_t sets, int numbers, int taken, SplitMix64& random,
                    std::span<std::int64_t> counts) {
  const auto pool = static_cast<std::uint64_t>(numbers);
  std::array<bool, data::kHighestPool> held{};
  std::array<int, data::kHighestPool> chosen{};
  for (std::int64_t s = 0; s < sets; ++s) {
    int picked = 0;
    while (picked < taken) {
      const std::uint64_t bits = random();
      for (const std::uint64_t half : {bits >> 32U, bits & std::uint64_t{0xffffffff}}) {
        // The multiply and shift map 32 random bits onto 0..pool-1 without a division: for a pool
        // of 70, a half of 0x80000000 gives 35.
        const auto n = static_cast<std::size_t>((half * pool) >> 32U);
        // A number already held is picked again. Once the set is full, the word's second half is
        // dropped, not carried into the next set.
        if (held[n] || picked == taken) continue;
        held[n] = true;
        chosen[static_cast<std::size_t>(picked++)] = static_cast<int>(n);
      }
    }
    for (int i = 0; i < taken; ++i) {
      const auto n = static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)]);
      // Clearing just the chosen entries leaves `held` all false for the next set.
      held[n] = false;
      ++counts[n + 1];
    }
  }
}

void AddNormalCounts(std::int64_t sets, int numbers, int taken, SplitMix64& random,
                     std::span<std::int64_t> counts) {
  const double share = static_cast<double>(taken) / numbers;
  const double mean = static_cast<double>(sets) * share;
  // Subtracting the mean of the z values shrinks their variance by (numbers - 1) / numbers; the
  // last factor makes up for that.
  const double spread =
      std::sqrt(static_cast<double>(sets) * share * (1.0 - share) * numbers / (numbers - 1.0));
  std::normal_distribution<double> normal;
  std::vector<double> z(static_cast<std::size_t>(numbers));
  for (double& value : z) value = normal(random);
  const double mean_z = std::accumulate(z.begin(), z.end(), 0.0) / numbers;
  std::vector<std::pair<double, std::size_t>> rest;  // rounding left, number
  std::vector<long long> whole(z.size());
  long long total = 0;
  for (std::size_t n = 0; n < z.size(); ++n) {
    const double value = mean + spread * (z[n] - mean_z);
    whole[n] = std::llround(value);
    total += whole[n];
    rest.emplace_back(value - static_cast<double>(whole[n]), n);
  }
  // Sorted upwards, the numbers rounded down furthest stand at the end and those rounded up
  // furthest at the front. If rounding gives a total one short, the last one gains a count; if one
  // over, the first one loses a count.
  std::sort(rest.begin(), rest.end());
  const long long wanted = sets * taken;
  for (std::size_t k = 0; total < wanted; ++k, ++total) ++whole[rest[rest.size() - 1 - k].second];
  for (std::size_t k = 0; total > wanted; ++k, --total) --whole[rest[k].second];
  for (std::size_t n = 0; n < whole.size(); ++n) {
    counts[n + 1] += std::max(0LL, whole[n]);
  }
}

}  // namespace

void AddFairCounts(std::int64_t sets, int numbers, int taken, SplitMix64& random,
                   std::span<std::int64_t> counts, std::int64_t drawn_up_to) {
  if (sets <= 0 || taken <= 0 || taken >= numbers) return;
  if (sets > drawn_up_to) {
    AddNormalCounts(sets, numbers, taken, random, counts);
  } else {
    AddDrawnCounts(sets, numbers, taken, random, counts);
  }
}

}  // namespace model
