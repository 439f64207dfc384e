/*
 * Checks the table of gaps between the draws that hold a tested number. Small hand-built archives
 * state the expected cells outright, then random archives compare CountSkips with a plain
 * reference count that walks every row. Cell k holds how many gaps of k draws were found, and cell
 * 99 also takes all longer ones. The last test pins the period, date and count texts, padding
 * included.
 */
#include "model/skip_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

constexpr int kTested = 70;
// The longest window is 182 draws, so 200 rows keep its edge inside the archive: the last row is
// 199 and hits count from row 18 on.
constexpr int kRows = 200;  // not the shipped 420: the scan follows the store it is given

data::DrawStore ArchiveHitting(std::set<int> rows) {
  std::vector<data::Draw> draws;
  for (int row = 0; row < kRows; ++row) {
    draws.push_back(rows.count(row) ? analyses::fixtures::DrawWith({kTested})
                                    : analyses::fixtures::DrawWith({}));
  }
  return analyses::fixtures::StoreOf(draws);
}

// Zero cells are dropped so that a case lists just the gaps it expects, while a stray count in
// another cell still fails the comparison.
std::map<int, int> NonZeroCells(const std::array<int, 100>& counts) {
  std::map<int, int> cells;
  for (int k = 0; k < 100; ++k) {
    if (counts[static_cast<std::size_t>(k)] != 0) cells[k] = counts[static_cast<std::size_t>(k)];
  }
  return cells;
}

TEST(SkipCountsTest, GapsOfTheWindowAndTheOpenGap) {
  struct Case {
    const char* name;
    std::set<int> hits;
    int period;
    std::map<int, int> cells;
  };
  // With hits at 18 and 30 and 182 draws, row 18 gives gap 18, row 30 gives 30 - 19 = 11, and the
  // open gap 200 - 31 = 169 falls in cell 99. A first hit at 17 is not counted itself but still
  // starts the next gap: 30 - 18 = 12.
  const Case cases[] = {
      {"never drawn", {}, 1, {{99, 1}}},
      {"never drawn, all draws", {}, 6, {{99, 1}}},
      {"last two rows", {50, 198, 199}, 1, {{50, 1}, {99, 1}, {0, 1}}},
      {"last two rows, past week", {50, 198, 199}, 5, {{99, 1}, {0, 1}}},
      {"hit on row 0 is not counted", {0, 10}, 6, {{9, 1}, {99, 1}}},
      {"first hit measured from row 0", {10}, 6, {{10, 1}, {99, 1}}},
      {"open gap outside the week", {150}, 5, {{49, 1}}},
      {"open gap and a long gap", {150}, 1, {{99, 1}, {49, 1}}},
      {"hit just inside the window", {18, 30}, 1, {{18, 1}, {11, 1}, {99, 1}}},
      {"hit just outside the window", {17, 30}, 1, {{12, 1}, {99, 1}}},
  };
  const data::DrawStore never = ArchiveHitting({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const data::DrawStore store = c.hits.empty() ? never : ArchiveHitting(c.hits);
    const auto counts = CountSkips(store, kTested, SkipWindowLength(c.period));
    EXPECT_EQ(NonZeroCells(counts), c.cells);
  }
}

// The count as it was first written: every row from the oldest on, whatever the window. The
// table now scans back only as far as its window needs and must give the same figures.
std::array<int, 100> WholeArchiveCount(const data::DrawStore& store, int tested, int length) {
  std::array<int, 100> counts{};
  const int last_row = store.total_draws() - 1;
  // Length 1 means the whole archive, yet the window is last_row rows, so a hit on row 0 starts a
  // gap without being counted.
  const int window = length == 1 ? last_row : length;
  int next_after_hit = 0;
  for (int row = 0; row <= last_row; ++row) {
    const data::Draw& draw = store.ArchiveRow(row);
    if (std::find(draw.begin(), draw.end(), tested) == draw.end()) continue;
    if (row > last_row - window)
      ++counts[static_cast<std::size_t>(std::min(row - next_after_hit, 99))];
    next_after_hit = row + 1;
  }
  // The open gap counts whatever the window is, even length 0; a hit on the last row leaves none.
  if (next_after_hit < last_row + 1) {
    ++counts[static_cast<std::size_t>(std::min(last_row + 1 - next_after_hit, 99))];
  }
  return counts;
}

TEST(SkipCountsTest, GivesTheWholeArchiveScansFiguresForEveryNumberAndPeriod) {
  // Rare and common numbers, archives shorter and longer than the windows, and one lone draw.
  std::mt19937 random(1995);
  // 181, 182 and 183 rows put the archive's start just inside, at and just beyond the longest
  // window.
  for (const int rows : {1, 5, 100, 181, 182, 183, 500}) {
    std::vector<data::Draw> draws;
    for (int row = 0; row < rows; ++row) {
      // Number 70 only now and then, so that its gaps are long.
      const bool with_70 = random() % 40 == 0;
      std::vector<int> numbers = analyses::fixtures::Numbers(1, 69);
      std::shuffle(numbers.begin(), numbers.end(), random);
      // Either way the draw ends up with 20 numbers, with 70 taking the place of one.
      numbers.resize(with_70 ? 19 : 20);
      if (with_70) numbers.push_back(70);
      draws.push_back(analyses::fixtures::DrawWith(numbers));
    }
    const data::DrawStore store = analyses::fixtures::StoreOf(draws);
    for (int number = 1; number <= 70; ++number) {
      for (const int length : {182, 91, 42, 21, 7, 1, 0}) {
        ASSERT_EQ(CountSkips(store, number, length), WholeArchiveCount(store, number, length))
            << rows << " rows, number " << number << ", window " << length;
      }
    }
  }
}

TEST(SkipCountsTest, PeriodTexts) {
  const int lengths[] = {182, 91, 42, 21, 7, 1};
  const std::size_t widths[] = {35, 36, 36, 36, 39, 30};
  for (int period = 1; period <= 6; ++period) {
    EXPECT_EQ(SkipWindowLength(period), lengths[period - 1]) << period;
    EXPECT_EQ(SkipPeriodText(period, 0, 420).size(), widths[period - 1]) << period;
  }
  EXPECT_EQ(SkipPeriodText(1, 0, 420), "  Past 6 Months - 182 Draws        ");
  EXPECT_EQ(SkipPeriodText(5, 0, 420), "     Past Week - 7 Draws               ");
  EXPECT_EQ(SkipPeriodText(6, 0, 420), "  Draws since November 5, 1995");
  // Another history names its own first day, Monday February 2, 2004.
  EXPECT_EQ(SkipPeriodText(6, 3011, 420), "  Draws since February 2, 2004");
  EXPECT_EQ(SkipSincePeriodItem(0), "Since Nov 5, 1995");
  EXPECT_EQ(SkipSincePeriodItem(3011), "Since Feb 2, 2004");
  EXPECT_EQ(SkipDrawCountText(ArchiveHitting({})), "200");
  EXPECT_EQ(SkipTestedNumberText(7), " 7  ");
  EXPECT_EQ(SkipTestedNumberText(42), "42  ");
}

}  // namespace
}  // namespace model
