/*
 * Yields whole numbers below a bound from one engine, whose sequence restarts from the clock on
 * Reseed unless a seed was fixed.
 */
#include "analyses/time_seeded_random.h"

#include <chrono>
#include <ctime>

namespace analyses {
namespace {

// Hours, minutes, seconds and hundredths of the local time of day, as one number.
std::uint32_t TimeOfDaySeed() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(seconds);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() / 10;
  // 13:05:09.42 is second 47109 of the day and gives the seed 4710942; the same time on another
  // day gives it again.
  const long of_day = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
  return static_cast<std::uint32_t>(of_day * 100 + hundredths);
}

}  // namespace

TimeSeededRandom::TimeSeededRandom() : TimeSeededRandom(std::nullopt) {}

TimeSeededRandom::TimeSeededRandom(std::optional<std::uint32_t> fixed_seed)
    : fixed_seed_(fixed_seed), engine_(fixed_seed.value_or(TimeOfDaySeed())) {}

int TimeSeededRandom::Uniform(int n) {
  // A bound of 1 or less gives 0 without advancing the engine; below 1, the range 0..n-1 would be
  // invalid.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void TimeSeededRandom::Reseed() {
  if (!fixed_seed_) engine_.seed(TimeOfDaySeed());
}

}  // namespace analyses
