#pragma once

#include <string>

#include "check/pay_table.h"

namespace bench {

// Round made-up payouts for every spot count, a top prize of 100,000 for 10 of 10: the table the
// check's and the tickets' benchmarks price their tickets by.
inline check::PayTable ExampleTable() {
  std::string rows;
  for (int spots = 1; spots <= 10; ++spots) {
    for (int hits = (spots + 1) / 2; hits <= spots; ++hits) {
      const int payout = hits == 10 ? 100000 : (hits == spots ? 10 * spots * spots : hits);
      rows +=
          std::to_string(spots) + "," + std::to_string(hits) + "," + std::to_string(payout) + "\n";
    }
  }
  std::string problem;
  return *check::PayTable::Read(rows, &problem);
}

}  // namespace bench
