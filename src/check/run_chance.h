#pragma once

#include <array>
#include <map>

namespace check {

// The chance that `trials` independent draws, each missing with chance `miss`, hold a run of at
// least `length` misses in a row; exact, by the recurrence on the first draw that completes one.
double ChanceOfRun(double miss, int trials, int length);

// The chances of droughts of tickets, each worked out once: a run of draws catching fewer than
// `hits` of `spots` numbers, at least `length` long in `trials` fair draws.
class RunChances {
 public:
  double Chance(int spots, int hits, int trials, int length);

 private:
  std::map<std::array<int, 4>, double> chances_;
};

}  // namespace check
