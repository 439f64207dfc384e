#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "analyses/random_source.h"

namespace analyses {

// A Mersenne twister reseeded from the time of day (hours, minutes, seconds, hundredths), or,
// when built with a fixed seed, seeded once from it and never reseeded, so that a scripted run
// is reproducible while each new set still differs from the last.
class TimeSeededRandom : public RandomSource {
 public:
  TimeSeededRandom();
  explicit TimeSeededRandom(std::optional<std::uint32_t> fixed_seed);

  int Uniform(int n) override;
  void Reseed() override;

 private:
  std::optional<std::uint32_t> fixed_seed_;
  std::mt19937 engine_;
};

}  // namespace analyses
