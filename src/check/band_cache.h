#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "check/pay_table.h"
#include "check/winnings_band.h"

namespace check {

// The bands of winnings of one pay table, each worked out once: tickets of the same spots over
// the same count of draws share theirs, and their charts the bands over time.
class BandCache {
 public:
  BandCache(const PayTable& table, const data::Game& game) : table_(table), game_(game) {}

  // The bands after step, 2·step, ..., steps·step draws.
  const std::vector<WinningsBand>& OverTime(int spots, int step, int steps) {
    const std::array<int, 3> key = {spots, step, steps};
    auto found = over_time_.find(key);
    if (found == over_time_.end()) {
      found = over_time_.emplace(key, BandsOverTime(table_, game_, spots, step, steps)).first;
    }
    return found->second;
  }

  const WinningsBand& Band(int spots, int draws) {
    const auto key = std::make_pair(spots, draws);
    auto found = bands_.find(key);
    if (found == bands_.end()) {
      found = bands_.emplace(key, BandOfWinnings(table_, game_, spots, draws)).first;
    }
    return found->second;
  }

 private:
  const PayTable& table_;
  data::Game game_;
  std::map<std::pair<int, int>, WinningsBand> bands_;
  std::map<std::array<int, 3>, std::vector<WinningsBand>> over_time_;
};

}  // namespace check
