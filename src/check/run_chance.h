#pragma once

#include <array>
#include <map>

#include "data/game.h"
#include "model/run_chance.h"

namespace check {

using model::ChanceOfRun;

// The chances of droughts of tickets, each worked out once: a run of draws catching fewer than
// `hits` of `spots` numbers, at least `length` long in `trials` fair draws.
class RunChances {
 public:
  explicit RunChances(const data::Game& game) : game_(game) {}
  double Chance(int spots, int hits, int trials, int length);

 private:
  data::Game game_;
  std::map<std::array<int, 4>, double> chances_;
};

}  // namespace check
