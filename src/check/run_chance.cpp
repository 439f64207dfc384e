/*
 * Turns a ticket's chance of missing one draw into the chance of a long run of misses, remembered
 * by the four arguments.
 */
#include "check/run_chance.h"

#include "check/catch_law.h"

namespace check {

double RunChances::Chance(int spots, int hits, int trials, int length) {
  const std::array<int, 4> key = {spots, hits, trials, length};
  auto found = chances_.find(key);
  if (found == chances_.end()) {
    const double miss = 1.0 - ChanceOfAtLeast(game_, spots, hits);
    found = chances_.emplace(key, ChanceOfRun(miss, trials, length)).first;
  }
  return found->second;
}

}  // namespace check
