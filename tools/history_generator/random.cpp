/*
 * Expands one seed into four state words and steps them with integer operations alone, from which
 * bounded integers and fractions are derived. Every call advances the shared state, so adding or
 * reordering calls changes all later values for the same seed.
 */
#include "random.h"

namespace history_generator {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

// `seed` is a local copy that SplitMix advances, so the four words come from different inputs and
// cannot all be zero, a state xoshiro could never leave.
Random::Random(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**.
std::uint64_t Random::Next() {
  const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotate(state_[3], 45);
  return result;
}

int Random::Below(int bound) {
  const auto range = static_cast<std::uint64_t>(bound);
  // Rejecting the incomplete top block keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x = Next();
  while (x >= limit) x = Next();
  return static_cast<int>(x % range);
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

}  // namespace history_generator
