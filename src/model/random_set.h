#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "data/game.h"

namespace model {

// The set of random numbers, entries 0..9, each 1..pool.
inline constexpr int kRandomSetSize = 10;
using RandomSet = std::array<std::uint8_t, kRandomSetSize>;

// The most numbers a set of the game holds: a ticket's, never more than a draw's count nor 10.
int MostGenerated(const data::Game& game);

// Hours, minutes, seconds and hundredths of the local time of day, as one number: the seed the
// program takes when none is given.
unsigned TimeOfDaySeed();

// Uniform random integers, reseeded from the time of day before each generation.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts a fresh sequence from the time of day.
  virtual void Reseed() = 0;
  // A uniformly distributed integer 0..n-1.
  virtual int Uniform(int n) = 0;
};

// A Mersenne twister seeded from the local time of day (hours, minutes, seconds, hundredths),
// or, for reproducible scripts and tests, from a fixed seed: then every reseed continues the
// same sequence instead of reading the clock, so each new set still differs from the last.
class TimeSeededRandom : public RandomSource {
 public:
  explicit TimeSeededRandom(std::optional<unsigned> fixed_seed = std::nullopt);
  void Reseed() override;
  int Uniform(int n) override;

 private:
  std::optional<unsigned> fixed_seed_;
  std::mt19937 engine_;
};

// Reseeds `random`, then fills entries 0..last with distinct numbers 1..pool in the order drawn,
// drawing again for the same entry whenever a number repeats an earlier one. Entries above
// `last` keep their values; `last` is limited to -1..9, and -1 fills nothing (every pool holds 10
// numbers at least).
void GenerateRandomSet(RandomSet& set, int last, RandomSource& random, int pool);

// Sorts entries 0..last ascending in place by pairwise exchange; entries above `last` stay.
void SortRandomSet(RandomSet& set, int last);

}  // namespace model
