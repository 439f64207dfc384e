#include "model/random_set.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <utility>

namespace model {
namespace {

int LastIndex(int last) { return std::clamp(last, -1, kRandomSetSize - 1); }

bool RepeatsEarlier(const RandomSet& set, int i) {
  return std::find(set.begin(), set.begin() + i, set[static_cast<std::size_t>(i)]) !=
         set.begin() + i;
}

}  // namespace

unsigned TimeOfDaySeed() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(seconds);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() / 10;
  const long of_day = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
  return static_cast<unsigned>(of_day * 100 + hundredths);
}

TimeSeededRandom::TimeSeededRandom(std::optional<unsigned> fixed_seed)
    : fixed_seed_(fixed_seed), engine_(fixed_seed.value_or(TimeOfDaySeed())) {}

void TimeSeededRandom::Reseed() {
  if (!fixed_seed_) engine_.seed(TimeOfDaySeed());
}

int TimeSeededRandom::Uniform(int n) {
  if (n <= 1) return 0;
  // Spelled out rather than std::uniform_int_distribution, whose method each standard library
  // chooses, so that a seed gives the same numbers in the browser build as on the desktop. This
  // is the multiply-and-reject method the desktop's library uses, so the desktop's numbers for
  // a seed stay what they were.
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = std::uint64_t{engine_()} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0U - range) % range;
    while (low < threshold) {
      product = std::uint64_t{engine_()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

int MostGenerated(const data::Game& game) { return std::clamp(game.drawn, 1, kRandomSetSize); }

void GenerateRandomSet(RandomSet& set, int last, RandomSource& random, int pool) {
  random.Reseed();
  for (int i = 0; i <= LastIndex(last); ++i) {
    do {
      set[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random.Uniform(pool) + 1);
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

}  // namespace model
