#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace app {

// The set of random numbers, entries 0..9, each 1..70.
using RandomSet = std::array<std::uint8_t, 10>;

// Uniform random integers, reseeded from the time of day before each generation.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  // A uniformly distributed integer 0..n-1.
  virtual int Uniform(int n) = 0;
};

// A Mersenne twister seeded from the time of day, or, for reproducible scripts and tests, from a
// fixed seed: then every reseed continues the same sequence instead of reading the clock.
class TimeSeededRandom : public RandomSource {
 public:
  explicit TimeSeededRandom(std::optional<unsigned> fixed_seed = std::nullopt);
  void Reseed() override;
  int Uniform(int n) override;

 private:
  std::optional<unsigned> fixed_seed_;
  std::mt19937 engine_;
};

// Fills entries 0..last with distinct numbers 1..70 in the order drawn, drawing again for the
// same entry whenever a number repeats; entries above `last` keep their values.
void GenerateRandomSet(RandomSet& set, int last, RandomSource& random);

// Sorts entries 0..last ascending, in place.
void SortRandomSet(RandomSet& set, int last);

}  // namespace app
