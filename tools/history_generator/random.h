#pragma once

#include <cstdint>

namespace history_generator {

// A small generator whose sequence depends on the seed alone, so that a seed gives the same
// history on every platform and library (the standard distributions do not promise that).
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in 0..bound-1; bound > 0.
  int Below(int bound);
  // Uniform in [0, 1).
  double Unit();

 private:
  std::uint64_t state_[4];
};

}  // namespace history_generator
