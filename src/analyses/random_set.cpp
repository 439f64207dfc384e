/*
 * Fills the leading entries of a set with distinct random numbers and puts them in ascending
 * order.
 */
#include "analyses/random_set.h"

#include <algorithm>
#include <utility>

namespace analyses {
namespace {

constexpr int kHighest = 70;

// A result of -1 makes the loops below do nothing, and a last of 20 becomes 9.
int LastIndex(int last) { return std::clamp(last, -1, kRandomSetSize - 1); }

// Looks just at the entries before i, so old values further on do not count as repeats.
bool RepeatsEarlier(const RandomSet& set, int i) {
  return std::find(set.begin(), set.begin() + i, set[static_cast<std::size_t>(i)]) !=
         set.begin() + i;
}

}  // namespace

void GenerateRandomSet(RandomSet& set, int last, RandomSource& source) {
  source.Reseed();
  for (int i = 0; i <= LastIndex(last); ++i) {
    // A free number always remains, as at most nine of the seventy are taken.
    do {
      set[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(source.Uniform(kHighest) + 1);
    } while (RepeatsEarlier(set, i));
  }
}

void SortRandomSet(RandomSet& set, int last) {
  const int end = LastIndex(last);
  for (int i = 0; i < end; ++i) {
    for (int j = i + 1; j <= end; ++j) {
      auto& low = set[static_cast<std::size_t>(i)];
      auto& high = set[static_cast<std::size_t>(j)];
      if (low > high) std::swap(low, high);
    }
  }
}

}  // namespace analyses
