#pragma once

#include <cstdint>

namespace model {

// Steele, Lea and Flood's SplitMix64: a generator of 64 random bits in a few instructions, as
// the simulations take hundreds of millions, and the same bits on every platform.
class SplitMix64 {
 public:
  // What std::uniform_random_bit_generator asks, so that the library's distributions take it.
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t operator()() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // A whole number below `bound` from the high 32 bits by a product: unevenness below 2^-32,
  // which no simulation here can see.
  int Below(int bound) {
    return static_cast<int>(((operator()() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
  }

 private:
  std::uint64_t state_;
};

}  // namespace model
