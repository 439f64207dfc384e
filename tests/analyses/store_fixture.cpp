/*
 * Builds draw stores for tests from lists of draws. Draws are filled up to twenty numbers, laid
 * out as the byte image a store is read from, and passed through the store's own loading, which
 * may refuse them. The recent window is built before the store is handed out.
 */
#include "analyses/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace analyses::fixtures {
namespace {

bool Contains(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

void PutRow(std::vector<std::uint8_t>& image, int row, const data::Draw& draw) {
  std::copy(draw.begin(), draw.end(), image.begin() + row * data::DrawStore::kRowBytes);
}

}  // namespace

std::vector<int> Numbers(int first, int count) {
  std::vector<int> numbers;
  for (int n = first; n < first + count; ++n) numbers.push_back(n);
  return numbers;
}

// Fills up with the lowest numbers neither present nor avoided: DrawWith({69}, {69, 70}) gives 1
// to 19 and 69.
data::Draw DrawWith(std::vector<int> numbers, std::vector<int> avoid) {
  for (int n = 1; n <= 70 && numbers.size() < 20; ++n) {
    if (!Contains(numbers, n) && !Contains(avoid, n)) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  data::Draw draw{};
  std::copy(numbers.begin(), numbers.end(), draw.begin());
  return draw;
}

data::DrawStore StoreOf(const std::vector<data::Draw>& rows) {
  constexpr int kSlots = data::DrawStore::kRingSlots;
  const int total = static_cast<int>(rows.size());
  std::vector<std::uint8_t> image(
      static_cast<std::size_t>((1 + kSlots + total) * data::DrawStore::kRowBytes), 0);
  // Row 0 is a header: the ring slot of the newest draw, counted from 1, and the full turns made
  // before it. With a ring of 200 slots, 430 draws would give slot 30 and 2 turns. Taking 1 off
  // first makes exactly 200 draws give slot 200 and not 0.
  image[0] = static_cast<std::uint8_t>((total - 1) % kSlots + 1);
  image[1] = static_cast<std::uint8_t>((total - 1) / kSlots);
  // The ring keeps only the newest kSlots draws; the full history after it holds them all, oldest
  // first.
  for (int offset = std::max(0, total - kSlots); offset < total; ++offset) {
    PutRow(image, offset % kSlots + 1, rows[static_cast<std::size_t>(offset)]);
  }
  for (int offset = 0; offset < total; ++offset) {
    PutRow(image, 1 + kSlots + offset, rows[static_cast<std::size_t>(offset)]);
  }
  std::string problem;
  auto store = data::DrawStore::FromImage(image, &problem);
  if (!store) {
    // A fixture the store refuses is a broken test; nothing after it would mean anything.
    ADD_FAILURE() << "fixture image rejected: " << problem;
    std::abort();
  }
  store->BuildRecentWindow();
  return *store;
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
  // Record 4 starts at index 60 and takes 61 to 70, then 1 to 10. Any seven records in a row hold
  // each number exactly twice.
  return RecentStore([&](int record) { return CycleDraw(cycle, 20 * (record - 1), 20); });
}

}  // namespace analyses::fixtures
