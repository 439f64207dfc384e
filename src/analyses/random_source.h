#pragma once

namespace analyses {

// The pseudo-random generator behind the random sets, replaceable in tests.
class RandomSource {
 public:
  virtual ~RandomSource();
  // A uniformly distributed integer in 0..n-1.
  virtual int Uniform(int n) = 0;
  // Starts a fresh sequence from the time of day.
  virtual void Reseed() = 0;
};

}  // namespace analyses
