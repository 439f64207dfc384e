/*
 * Makes repeatable random draws and compares a whole DrawStore with the plain list of draws it
 * should hold. Tests change a store and a vector side by side, then pass both to the check, which
 * covers the counters, archive, ring, recent records and image.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"
#include "support/store_images.h"

namespace data::fixtures {

// std::sample keeps the order of the ascending range it picks from and takes no element twice, so
// the draw comes out sorted and valid.
inline Draw RandomDraw(std::mt19937& rng) {
  std::array<std::uint8_t, kHighestNumber> numbers;
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  Draw draw;
  std::sample(numbers.begin(), numbers.end(), draw.begin(), kNumbersPerDraw, rng);
  return draw;
}

// One generator runs through all the draws, so the seed fixes the whole sequence.
inline std::vector<Draw> RandomDraws(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<Draw> draws(static_cast<std::size_t>(count));
  for (Draw& draw : draws) draw = RandomDraw(rng);
  return draws;
}

using test_support::ImageOf;
using test_support::StoreOf;

// Every invariant of a store that holds exactly `draws`, oldest first, and its image round trip.
inline void ExpectStoreHolds(const DrawStore& store, const std::vector<Draw>& draws) {
  const int total = static_cast<int>(draws.size());
  ASSERT_EQ(store.total_draws(), total);
  ASSERT_GE(store.ring_head(), 1);
  ASSERT_LE(store.ring_head(), DrawStore::kRingSlots);
  // The head runs 1..182, so a just-filled ring has not wrapped: 182 draws give 0 and 183 give 1.
  ASSERT_EQ(store.ring_wraps(), (total - 1) / DrawStore::kRingSlots);
  int offset = 0;
  while (offset < total && store.ArchiveRow(offset) == draws[static_cast<std::size_t>(offset)]) {
    ++offset;
  }
  ASSERT_EQ(offset, total) << "the first archive row that differs";
  std::vector<bool> reached(DrawStore::kRingSlots + 1, false);
  // Only the last 182 draws are still in the ring; older ones have been overwritten.
  for (int n = std::max(1, total - DrawStore::kRingSlots + 1); n <= total; ++n) {
    const int slot = DrawStore::RingSlotOfDraw(n);
    reached[static_cast<std::size_t>(slot)] = true;
    ASSERT_EQ(store.RingSlot(slot), draws[static_cast<std::size_t>(n - 1)]) << "draw " << n;
  }
  for (int slot = 1; slot <= DrawStore::kRingSlots; ++slot) {
    if (!reached[static_cast<std::size_t>(slot)]) {
      ASSERT_EQ(store.RingSlot(slot), Draw{}) << "slot " << slot;
    }
  }
  for (int record = 1; record <= DrawStore::kRingSlots; ++record) {
    // Records are aligned to the newest draw: with 5 draws, record 178 is offset 0, and record 177
    // gives -1 and must be empty.
    const int offset = total - DrawStore::kNewDrawSlot + record;
    const Draw expected = offset < 0 ? Draw{} : draws[static_cast<std::size_t>(offset)];
    ASSERT_EQ(store.RecentRecord(record), expected) << "record " << record;
  }
  ASSERT_EQ(store.RecentRecord(DrawStore::kNewDrawSlot), Draw{});
  const std::vector<std::uint8_t> image = store.ToImage();
  std::string problem;
  const std::optional<DrawStore> reread = DrawStore::FromImage(image, &problem);
  ASSERT_TRUE(reread.has_value()) << problem;
  ASSERT_EQ(reread->ToImage(), image);
}

}  // namespace data::fixtures
