#pragma once

#include <map>
#include <utility>

#include "check/pay_table.h"
#include "check/winnings_band.h"

namespace check {

// The bands of winnings of one pay table, each worked out once: tickets of the same spots over
// the same count of draws share theirs.
class BandCache {
 public:
  explicit BandCache(const PayTable& table) : table_(table) {}

  const WinningsBand& Band(int spots, int draws) {
    const auto key = std::make_pair(spots, draws);
    auto found = bands_.find(key);
    if (found == bands_.end()) {
      found = bands_.emplace(key, BandOfWinnings(table_, spots, draws)).first;
    }
    return found->second;
  }

 private:
  const PayTable& table_;
  std::map<std::pair<int, int>, WinningsBand> bands_;
};

}  // namespace check
