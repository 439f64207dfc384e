#include "data/number_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/draw_store.h"

namespace data {
namespace {

Counts CountedDirectly(const DrawStore& store, int last) {
  Counts counts{};
  for (int row = 0; row <= last && row < store.total_draws(); ++row) {
    for (const std::uint8_t n : store.ArchiveRow(row)) ++counts[n];
  }
  return counts;
}

// The kept counts agree with counting the archive, up to every draw around the block edges.
void ExpectCountsAgree(const DrawStore& store, const std::string& after) {
  const int total = store.total_draws();
  for (const int last : {-1, 0, 254, 255, 256, 511, 512, total - 2, total - 1, total + 5}) {
    EXPECT_EQ(store.CountsUpTo(last), CountedDirectly(store, last)) << after << ", last " << last;
  }
}

TEST(NumberCounts, FollowTheArchiveThroughEveryChange) {
  std::mt19937 rng(26);
  DrawStore store;
  std::string problem;
  // Every third day is left without a draw, so that a draw can later go in before the end.
  for (int i = 0; i < 800; ++i) {
    ASSERT_TRUE(
        store.AddDrawOnDay(DrawStore::kFirstDay + 3 * i / 2, fixtures::RandomDraw(rng), &problem))
        << problem;
  }
  ExpectCountsAgree(store, "draws added at the end");
  ASSERT_TRUE(store.ReplaceDraw(3, fixtures::RandomDraw(rng), &problem)) << problem;
  ASSERT_TRUE(store.ReplaceDraw(600, fixtures::RandomDraw(rng), &problem)) << problem;
  ASSERT_TRUE(store.StoreDraw(5, fixtures::RandomDraw(rng), &problem)) << problem;
  ExpectCountsAgree(store, "draws replaced");
  ASSERT_TRUE(store.AddDrawOnDay(DrawStore::kFirstDay + 2, fixtures::RandomDraw(rng), &problem))
      << problem;
  ExpectCountsAgree(store, "a draw inserted near the start");

  const std::optional<DrawStore> read = DrawStore::FromImage(store.ToImage(), &problem);
  ASSERT_TRUE(read.has_value()) << problem;
  EXPECT_EQ(*read, store) << "the counts of a store read back are those kept while it grew";
  ExpectCountsAgree(*read, "read back from its image");
}

}  // namespace
}  // namespace data
