/*
 * Supplies random numbers and uses them to fill a set without repeats, which can then be sorted.
 * Filling reseeds the source once and then draws entry by entry; both set functions take an
 * inclusive last index and clamp it to the array.
 */
#include "app/random_set.h"

#include <algorithm>
#include <chrono>

namespace app {

TimeSeededRandom::TimeSeededRandom(std::optional<unsigned> fixed_seed)
    : fixed_seed_(fixed_seed), engine_(fixed_seed.value_or(0)) {
  // Without a fixed seed this replaces the 0 given to the engine above; with one it returns at
  // once.
  Reseed();
}

void TimeSeededRandom::Reseed() {
  if (fixed_seed_) return;
  // Hours, minutes, seconds and hundredths of the time of day, as a seed.
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 10;
  // The remainder is the hundredths since midnight, 0 to 8639999; 1.5 seconds past midnight gives
  // 150.
  engine_.seed(static_cast<unsigned>(hundredths % (24LL * 60 * 60 * 100)));
}

int TimeSeededRandom::Uniform(int n) {
  // Both bounds are inclusive, so n must be at least 1.
  std::uniform_int_distribution<int> distribution(0, n - 1);
  return distribution(engine_);
}

void GenerateRandomSet(RandomSet& set, int last, RandomSource& random) {
  // A negative index becomes 0, so at least one entry is drawn.
  last = std::clamp(last, 0, static_cast<int>(set.size()) - 1);
  random.Reseed();
  for (int i = 0; i <= last; ++i) {
    bool repeated = true;
    while (repeated) {
      set[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random.Uniform(70) + 1);
      // Only the entries before i are searched, so old values further on do not count as repeats
      // and the first draw is accepted at once.
      repeated = std::find(set.begin(), set.begin() + i, set[static_cast<std::size_t>(i)]) !=
                 set.begin() + i;
    }
  }
}

void SortRandomSet(RandomSet& set, int last) {
  last = std::clamp(last, 0, static_cast<int>(set.size()) - 1);
  // After each outer pass entry i holds the smallest value of i..last.
  for (int i = 0; i < last; ++i) {
    for (int j = i + 1; j <= last; ++j) {
      if (set[static_cast<std::size_t>(i)] > set[static_cast<std::size_t>(j)]) {
        std::swap(set[static_cast<std::size_t>(i)], set[static_cast<std::size_t>(j)]);
      }
    }
  }
}

}  // namespace app
