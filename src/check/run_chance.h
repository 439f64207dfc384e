#pragma once

#include <array>
#include <map>

#include "model/run_chance.h"

namespace check {

using model::ChanceOfRun;

// The chances of droughts of tickets, each worked out once: a run of draws catching fewer than
// `hits` of `spots` numbers, at least `length` long in `trials` fair draws.
class RunChances {
 public:
  double Chance(int spots, int hits, int trials, int length);

 private:
  std::map<std::array<int, 4>, double> chances_;
};

}  // namespace check
