#pragma once

#include <vector>

#include "data/draw_store.h"

namespace analyses::fixtures {

// A valid draw holding `numbers`, filled up with the smallest numbers that are neither given
// nor in `avoid`.
data::Draw DrawWith(std::vector<int> numbers, std::vector<int> avoid = {});

// The numbers first, first + 1, ..., count of them.
std::vector<int> Numbers(int first, int count);

// A store whose archive is `rows`, oldest first; with 182 rows or more its recent window is the
// last 182 of them. Aborts the test program when the store rejects the image.
data::DrawStore StoreOf(const std::vector<data::Draw>& rows);

// A store of 182 draws whose recent record r (1..182) is make(r).
template <typename MakeDraw>
data::DrawStore RecentStore(MakeDraw make) {
  std::vector<data::Draw> rows;
  for (int record = 1; record <= 182; ++record) rows.push_back(make(record));
  return StoreOf(rows);
}

// `count` numbers of `cycle` from position `first` on, wrapping round, as a draw with `extra`.
data::Draw CycleDraw(const std::vector<int>& cycle, int first, int count,
                     std::vector<int> extra = {});

// Every record r takes the next 20 numbers of the cycle 1..70, so each number is drawn exactly
// its share of 20 in 70 in every period and every overdue band.
data::DrawStore EvenStore();

}  // namespace analyses::fixtures
