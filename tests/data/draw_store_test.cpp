/*
 * Checks DrawStore, which keeps an archive of all draws in order and a ring that repeats the last
 * 182, and can be written to and read from a byte image. Most tests build a store from seeded
 * random draws, change it together with a plain vector, and let ExpectStoreHolds compare the two.
 * Others damage an image or ask for a forbidden change and compare the exact message. In the
 * image, row 0 starts with the ring head and the wrap count, rows 1 to 182 are the ring, and the
 * archive starts at row 183.
 */
#include "data/draw_store.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/period_tables.h"

// These stay outside namespace data: declared inside it, they would name different objects.
extern const unsigned char kDrawHistoryImageBytes[];
extern const std::size_t kDrawHistoryImageBytesSize;

namespace data {
namespace {

using fixtures::ExpectStoreHolds;
using fixtures::ImageOf;
using fixtures::RandomDraws;
using fixtures::StoreOf;

// The first draw of the shipped history, a valid draw to plant where a test needs known bytes.
constexpr Draw kFirstDraw = {3,  15, 16, 21, 24, 26, 29, 30, 35, 41,
                             43, 47, 49, 50, 55, 59, 64, 67, 69, 70};

// Row r starts at byte 20·r. The row must already exist in the image, since copy overwrites bytes
// and does not grow the vector.
void PutRow(std::vector<std::uint8_t>& image, int row, const Draw& draw) {
  std::copy(draw.begin(), draw.end(),
            image.begin() + static_cast<std::ptrdiff_t>(row) * DrawStore::kRowBytes);
}

TEST(DrawTest, ProblemNamesTheFirstFaultyPosition) {
  struct Case {
    int position;  // 1..20; 0 leaves the draw as it is
    int value;
    std::string problem;
  };
  // Each row changes one number of a valid draw so that one rule breaks. 71 in the last place
  // still ascends and fails on range alone; 26 at position 7 repeats the 26 at position 6.
  const Case cases[] = {
      {0, 0, ""},
      {1, 0, "no number at position 1"},
      {20, 71, "number 71 at position 20 is outside 1..70"},
      {7, 26, "number 26 appears twice"},
      {2, 2, "numbers not in ascending order (2 after 3 at position 2)"},
  };
  for (const Case& c : cases) {
    Draw draw = kFirstDraw;
    if (c.position > 0)
      draw[static_cast<std::size_t>(c.position - 1)] = static_cast<std::uint8_t>(c.value);
    SCOPED_TRACE(c.problem);
    EXPECT_EQ(DrawProblem(draw), c.problem);
    EXPECT_EQ(IsValidDraw(draw), c.problem.empty());
  }
  EXPECT_TRUE(DrawContains(kFirstDraw, 3));
  EXPECT_TRUE(DrawContains(kFirstDraw, 70));
  EXPECT_FALSE(DrawContains(kFirstDraw, 4));
}

TEST(DrawStoreTest, RecentWindowStartsAfterRingHead) {
  struct Case {
    int total;
    int ring_head;
    std::vector<std::pair<int, int>> record_slots;
  };
  // Record r sits at slot head + r, less 182 when that passes the end. 420 draws are 2 rounds and
  // 56, so record 1 is slot 57, record 126 is slot 182 and record 127 wraps to slot 1.
  const Case cases[] = {
      {420, 56, {{1, 57}, {126, 182}, {127, 1}, {182, 56}}},
      {364, 182, {{1, 1}, {100, 100}, {182, 182}}},
      {183, 1, {{1, 2}, {181, 182}, {182, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("total " + std::to_string(c.total));
    const std::vector<Draw> draws = RandomDraws(c.total, 7);
    const DrawStore store = StoreOf(draws);
    ASSERT_EQ(store.ring_head(), c.ring_head);
    for (const auto& [record, slot] : c.record_slots) {
      EXPECT_EQ(store.RecentRecord(record), store.RingSlot(slot)) << "record " << record;
    }
    ExpectStoreHolds(store, draws);
  }
}

// Records fill from the new end: 5 draws take 178 to 182, and those below stay empty.
TEST(DrawStoreTest, UnfilledRingLeavesOldestRecordsEmpty) {
  const std::vector<Draw> draws = RandomDraws(5, 11);
  const DrawStore store = StoreOf(draws);
  EXPECT_EQ(store.ring_head(), 5);
  EXPECT_EQ(store.ring_wraps(), 0);
  EXPECT_EQ(store.RecentRecord(177), Draw{});
  EXPECT_EQ(store.RecentRecord(178), draws[0]);
  EXPECT_EQ(store.RecentRecord(182), draws[4]);
  ExpectStoreHolds(store, draws);
}

TEST(DrawStoreTest, PeriodsAreTheLastDrawsOfTheWindow) {
  // Index 0 is a filler, because periods count from 1. Halves are rounded down, so 91 gives 45, 21
  // gives 10 and 7 gives 3.
  const int lengths[] = {0, 182, 91, 42, 21, 7};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(DrawStore::kNewDrawSlot - kPeriodStart[p], lengths[p]) << "period " << p;
    EXPECT_EQ(kPeriodLength[p], lengths[p]);
    EXPECT_EQ(kPeriodHalf[p], lengths[p] / 2);
  }
  // The entry after the last period marks the end of the window, so period p + 1 can be looked up
  // even for p = 5.
  EXPECT_EQ(kPeriodStart[6], DrawStore::kNewDrawSlot);
}

TEST(DrawStoreTest, ImageRoundTripKeepsEveryByte) {
  // The totals lie on both sides of a full ring: 181 leaves one slot empty, 182 fills it, and 420
  // and 1000 have wrapped.
  for (int total : {1, 181, 182, 420, 1000}) {
    const std::vector<std::uint8_t> image = ImageOf(RandomDraws(total, 3), 0xA5);
    std::string problem;
    const std::optional<DrawStore> store = DrawStore::FromImage(image, &problem);
    ASSERT_TRUE(store.has_value()) << problem;
    EXPECT_EQ(store->ToImage(), image) << "total " << total;
  }
}

TEST(DrawStoreTest, ShippedStoreIsTheEmbeddedImage) {
  const DrawStore shipped = DrawStore::Shipped();
  const std::span<const std::uint8_t> embedded(kDrawHistoryImageBytes, kDrawHistoryImageBytesSize);
  EXPECT_EQ(shipped.total_draws(), DrawStore::kShippedDraws);
  EXPECT_EQ(shipped.ToImage(), std::vector<std::uint8_t>(embedded.begin(), embedded.end()));
}

TEST(DrawStoreTest, FromImageNamesTheFirstProblem) {
  struct Case {
    std::string name;
    int total;
    // A lambda without captures converts to this plain function pointer, so the damage must not
    // depend on local variables.
    void (*damage)(std::vector<std::uint8_t>&);
    std::string problem;
  };
  // The rows also fix the order of the checks. A wrap count of 200 means 200·182 + 56 = 36,456
  // draws, which disagrees with the number of rows as well, yet the calendar limit is what must be
  // reported.
  const Case cases[] = {
      {"truncated by a byte", 420, [](auto& image) { image.pop_back(); },
       "the size, 12,059 bytes, is not a whole number of 20-byte rows"},
      {"truncated by a row", 420, [](auto& image) { image.resize(image.size() - 20); },
       "its first two bytes say it holds 420 draws (2 rounds of 182 and 56) but it has rows for "
       "419"},
      {"empty", 420, [](auto& image) { image.clear(); },
       "it holds 0 rows, fewer than the 183 that come before the first draw"},
      {"no ring", 420, [](auto& image) { image.resize(100 * 20); },
       "it holds 100 rows, fewer than the 183 that come before the first draw"},
      {"head zero", 420, [](auto& image) { image[0] = 0; },
       "its first byte, the place of the latest draw among the 182 recent ones, is 0, outside "
       "1..182"},
      {"head past the ring", 420, [](auto& image) { image[0] = 183; },
       "its first byte, the place of the latest draw among the 182 recent ones, is 183, outside "
       "1..182"},
      {"wraps too many", 420, [](auto& image) { image[1] = 3; },
       "its first two bytes say it holds 602 draws (3 rounds of 182 and 56) but it has rows for "
       "420"},
      {"beyond the calendar", 420, [](auto& image) { image[1] = 200; },
       "its first two bytes say it holds 36,456 draws (200 rounds of 182 and 56), more than the "
       "32,763 the calendar can date"},
      {"flipped byte", 420,
       [](auto& image) {
         // A known draw is planted first so that the message is predictable. Archive row 17 is
         // draw 18, which has left the ring of draws 239 to 420, so no ring copy has to change
         // with it.
         PutRow(image, 183 + 17, kFirstDraw);
         // The third number is 16; flipping its top bit gives 16 + 128 = 144.
         image[(183 + 17) * 20 + 2] ^= 0x80;
       },
       "the draw of Wednesday November 22, 1995 (draw 18): number 144 at position 3 is outside "
       "1..70"},
      {"swapped numbers", 420,
       [](auto& image) {
         Draw draw = kFirstDraw;
         // Swapping 24 and 26 keeps all numbers in range and unique, which leaves the order as the
         // one broken rule, noticed at the later of the two places.
         std::swap(draw[4], draw[5]);
         PutRow(image, 183 + 17, draw);
       },
       "the draw of Wednesday November 22, 1995 (draw 18): numbers not in ascending order (24 "
       "after 26 at position 6)"},
      {"ring differs from archive", 420, [](auto& image) { PutRow(image, 57, kFirstDraw); },
       "its copy of the recent draws, at place 57, differs from the draw of Sunday June 30, 1996 "
       "(draw 239), which it should repeat"},
      {"unreached slot not empty", 5, [](auto& image) { PutRow(image, 100, kFirstDraw); },
       "its copy of the recent draws holds numbers at place 100, which no draw has reached yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The image is built afresh for each case because the damage changes it in place.
    std::vector<std::uint8_t> image = ImageOf(RandomDraws(c.total, 5));
    c.damage(image);
    std::string problem;
    EXPECT_FALSE(DrawStore::FromImage(image, &problem).has_value());
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(DrawStoreTest, ReplacingARecentDrawChangesRecordRingAndArchiveTogether) {
  std::vector<Draw> draws = RandomDraws(420, 13);
  DrawStore store = StoreOf(draws);
  const std::vector<Draw> entries = RandomDraws(3, 17);
  // These are the oldest record, the first one past the ring's wrap and the newest; with the head
  // at 56 they sit in slots 57, 1 and 56.
  const int records[] = {1, 127, 182};
  const int slots[] = {57, 1, 56};
  for (int i = 0; i < 3; ++i) {
    std::string problem;
    ASSERT_TRUE(store.StoreDraw(records[i], entries[i], &problem)) << problem;
    // Record 1 is offset 420 - 183 + 1 = 238, the 239th draw. The vector keeps the earlier
    // replacements, so each full check also shows that a later one did not undo them.
    const int offset = 420 - 183 + records[i];
    draws[static_cast<std::size_t>(offset)] = entries[i];
    EXPECT_EQ(store.RingSlot(slots[i]), entries[i]);
    EXPECT_EQ(store.RecentRecord(records[i]), entries[i]);
    ExpectStoreHolds(store, draws);
  }
}

TEST(DrawStoreTest, AddingADrawMovesTheRingOn) {
  struct Case {
    int total_before;
    int ring_head_after;
    int ring_wraps_after;
  };
  // The wrap count rises when the head passes slot 182, not when it arrives there: 181 draws go to
  // head 182 with 0 wraps, and 182 go to head 1 with 1.
  const Case cases[] = {
      {1, 2, 0}, {181, 182, 0}, {182, 1, 1}, {364, 1, 2}, {420, 57, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("total before " + std::to_string(c.total_before));
    // One draw too many is made and taken off again, which gives a valid draw to add that
    // continues the same sequence.
    std::vector<Draw> draws = RandomDraws(c.total_before + 1, 19);
    const Draw added = draws.back();
    draws.pop_back();
    DrawStore store = StoreOf(draws);
    std::string problem;
    ASSERT_TRUE(store.StoreDraw(DrawStore::kNewDrawSlot, added, &problem)) << problem;
    draws.push_back(added);
    EXPECT_EQ(store.ring_head(), c.ring_head_after);
    EXPECT_EQ(store.ring_wraps(), c.ring_wraps_after);
    // After an addition the window has moved on by one, so the new draw is read as record 182
    // while slot 183 is empty again.
    EXPECT_EQ(store.RecentRecord(182), added);
    ExpectStoreHolds(store, draws);
  }
}

TEST(DrawStoreTest, EmptyStoreGrowsFromItsFirstDraw) {
  DrawStore store;
  EXPECT_EQ(store.total_draws(), 0);
  EXPECT_EQ(store.RecentRecord(DrawStore::kNewDrawSlot), Draw{});
  const std::vector<Draw> draws = RandomDraws(2, 23);
  // The caller may pass null when it does not want the reason; the first draw goes in through the
  // same new-draw slot as later ones.
  ASSERT_TRUE(store.StoreDraw(DrawStore::kNewDrawSlot, draws[0], nullptr));
  ASSERT_TRUE(store.StoreDraw(DrawStore::kNewDrawSlot, draws[1], nullptr));
  ExpectStoreHolds(store, draws);
}

TEST(DrawStoreTest, RefusalsSayWhyAndChangeNothing) {
  Draw invalid = kFirstDraw;
  invalid[0] = 0;
  const DrawStore small = StoreOf(RandomDraws(5, 29));
  // The largest store is built once and reached through a pointer in the table, so the rows do not
  // each copy it.
  const DrawStore full = StoreOf(RandomDraws(DrawStore::kMaxDraws, 31));
  struct Case {
    const DrawStore* store;
    int record;
    Draw draw;
    std::string problem;
  };
  const Case cases[] = {
      {&small, 183, invalid, "The draw is not valid: no number at position 1."},
      {&small, 0, kFirstDraw,
       "Record 0 is neither one of the last 182 draws (1..182) nor the new draw (183)."},
      {&small, 184, kFirstDraw,
       "Record 184 is neither one of the last 182 draws (1..182) nor the new draw (183)."},
      {&small, 177, kFirstDraw, "Record 177 holds no draw yet: the store has 5 draws."},
      {&full, 183, kFirstDraw, "The store is full: it holds 32,763 draws, the most it can."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Each attempt works on a copy, so the original can show afterwards that the refusal left the
    // store equal to what it was.
    DrawStore store = *c.store;
    std::string problem;
    EXPECT_FALSE(store.StoreDraw(c.record, c.draw, &problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_TRUE(store == *c.store);
  }
  // A correction replaces a draw and leaves the count alone, so the limit on the number of draws
  // does not stop it.
  DrawStore store = full;
  EXPECT_TRUE(store.StoreDraw(1, kFirstDraw, nullptr)) << "a full store still takes corrections";
}

}  // namespace
}  // namespace data

namespace data {
namespace {

TEST(DrawStoreDeletion, ADeletedDrawLeavesItsDayWithoutADrawAndAnOlderDrawComesIntoTheWindow) {
  const std::vector<Draw> draws = fixtures::RandomDraws(200, 7);
  const struct {
    int day;
    int first_day;
    int last_day;
    std::vector<int> without;
  } cases[] = {{150, 0, 199, {150}}, {0, 1, 199, {}}, {199, 0, 198, {}}};
  // Deleting day 150 leaves a gap inside the history, while deleting the first or last day moves
  // that end inward and leaves no gap.
  for (const auto& c : cases) {
    DrawStore store = fixtures::StoreOf(draws);
    ASSERT_TRUE(store.DeleteDrawOnDay(c.day, nullptr)) << c.day;
    std::vector<Draw> left = draws;
    // The day serves as the index because the 200 draws lie on days 0 to 199, one a day. After
    // this erase, the draws behind the gap no longer sit at the index of their day.
    left.erase(left.begin() + c.day);
    fixtures::ExpectStoreHolds(store, left);
    EXPECT_EQ(store.first_day(), c.first_day) << c.day;
    EXPECT_EQ(store.last_day(), c.last_day) << c.day;
    EXPECT_EQ(store.DaysWithoutDraw(), c.without) << c.day;
    // The oldest of the last 182 is now one draw further back.
    EXPECT_EQ(store.RecentRecord(1), left[left.size() - 182]) << c.day;
    std::string problem;
    // The gap has to survive the image too; otherwise the draws after it would come back dated a
    // day early.
    const std::optional<DrawStore> read = DrawStore::FromImage(store.ToImage(), &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->DaysWithoutDraw(), c.without) << c.day;
  }
}

TEST(DrawStoreDeletion, RefusalsSayWhyAndChangeNothing) {
  DrawStore store = fixtures::StoreOf(fixtures::RandomDraws(10, 3));
  // Day 4 is emptied beforehand, so the first case asks for a day inside the history that has
  // already lost its draw.
  ASSERT_TRUE(store.DeleteDrawOnDay(4, nullptr));
  const struct {
    DrawStore store;
    int day;
    const char* problem;
  } cases[] = {
      {store, 4, "Thursday November 9, 1995 holds no draw."},
      {store, 10,
       "Wednesday November 15, 1995 is outside the history, which runs from Sunday "
       "November 5, 1995 to Tuesday November 14, 1995."},
      {fixtures::StoreOf(fixtures::RandomDraws(1, 3)), 0,
       "The draw of Sunday November 5, 1995 is the history's only draw and cannot be deleted; "
       "start the history over with an import instead."},
  };
  // Each case is taken by value because the table is const and DeleteDrawOnDay has to be called on
  // a store that can change.
  for (auto c : cases) {
    // Copied before the call, so the comparison below covers the whole store and not just its
    // counters.
    const DrawStore unchanged = c.store;
    std::string problem;
    EXPECT_FALSE(c.store.DeleteDrawOnDay(c.day, &problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(c.store, unchanged);
  }
}

}  // namespace
}  // namespace data
