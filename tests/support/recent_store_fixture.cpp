/*
 * Builds draw stores for tests of the recent window. DrawWith completes a partial list to a sorted
 * draw, and CycleDraw feeds it a stretch of a cycle. StoreOf turns the finished rows into a store,
 * then builds its recent window.
 */
#include "support/recent_store_fixture.h"

#include <algorithm>

#include "support/store_images.h"

namespace analyses::fixtures {
namespace {

bool Contains(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

std::vector<int> Numbers(int first, int count) {
  std::vector<int> numbers;
  for (int n = first; n < first + count; ++n) numbers.push_back(n);
  return numbers;
}

data::Draw DrawWith(std::vector<int> numbers, std::vector<int> avoid) {
  // Given {3} and avoid {1, 2}, this adds 4 to 22. Pass at most twenty numbers, as the copy below
  // checks no length.
  for (int n = 1; n <= 70 && numbers.size() < 20; ++n) {
    if (!Contains(numbers, n) && !Contains(avoid, n)) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  data::Draw draw{};
  std::copy(numbers.begin(), numbers.end(), draw.begin());
  return draw;
}

data::DrawStore StoreOf(const std::vector<data::Draw>& rows) {
  data::DrawStore store = test_support::StoreOf(rows);
  store.BuildRecentWindow();
  return store;
}

data::Draw CycleDraw(const std::vector<int>& cycle, int first, int count, std::vector<int> extra) {
  const int size = static_cast<int>(cycle.size());
  for (int i = 0; i < count; ++i)
    extra.push_back(cycle[static_cast<std::size_t>((first + i) % size)]);
  return DrawWith(extra);
}

data::DrawStore EvenStore() {
  std::vector<int> cycle;
  for (int n = 1; n <= 70; ++n) cycle.push_back(n);
  // Record 4 starts at position 60 and takes 61 to 70, then 1 to 10.
  return RecentStore([&](int record) { return CycleDraw(cycle, 20 * (record - 1), 20); });
}

}  // namespace analyses::fixtures
