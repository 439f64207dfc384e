// The shipped history must reproduce every figure the screens show for it. Each fact below is
// recomputed from the compiled-in store, so a regenerated or damaged image names the fact it
// breaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"

namespace data {
namespace {

using Counts = std::array<int, kHighestNumber + 1>;

// The store is built on the first call and then shared by all the facts, which take it by const
// reference and so cannot disturb one another.
const DrawStore& Shipped() {
  static const DrawStore store = DrawStore::Shipped();
  return store;
}

// Both offsets are included, so 0 to 6 covers seven draws. The counts are indexed by the number
// itself, which leaves index 0 unused for valid draws.
Counts CountArchive(const DrawStore& store, int first_offset, int last_offset) {
  Counts counts{};
  for (int i = first_offset; i <= last_offset; ++i) {
    for (std::uint8_t n : store.ArchiveRow(i)) ++counts[n];
  }
  return counts;
}

// The window runs from first_record through the newest record, 182, so a higher start means a
// shorter and more recent window: 176 covers the last seven draws.
Counts CountRecent(const DrawStore& store, int first_record) {
  Counts counts{};
  for (int r = first_record; r <= DrawStore::kRingSlots; ++r) {
    for (std::uint8_t n : store.RecentRecord(r)) ++counts[n];
  }
  return counts;
}

std::string Join(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text.append(text.empty() ? "" : " ").append(std::to_string(n));
  return text;
}

// "" when the largest (or smallest) count of numbers 1..70 is `value` and is reached by exactly
// `numbers`; otherwise what the counts show.
std::string ExpectExtreme(const Counts& counts, bool largest, int value,
                          const std::vector<int>& numbers) {
  // Index 0 has to be skipped: no valid draw contains 0, so its count of zero would otherwise win
  // every search for the smallest.
  const auto first = counts.begin() + 1;
  const int seen =
      largest ? *std::max_element(first, counts.end()) : *std::min_element(first, counts.end());
  // Numbers are collected in ascending order and compared as a list, so the expected `numbers`
  // must be ascending too. A further number tied at the same count makes the fact fail.
  std::vector<int> at;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (counts[static_cast<std::size_t>(n)] == seen) at.push_back(n);
  }
  if (seen == value && at == numbers) return "";
  return std::string(largest ? "largest" : "smallest") + " count is " + std::to_string(seen) +
         ", for " + Join(at);
}

// The comparison is by position, so the expected numbers must stand in the order in which the row
// stores them, which is ascending in the facts below.
std::string ExpectRow(const DrawStore& store, int day_offset, const Draw& numbers) {
  const Draw& row = store.ArchiveRow(day_offset);
  if (row == numbers) return "";
  return "offset " + std::to_string(day_offset) + " holds " +
         Join(std::vector<int>(row.begin(), row.end()));
}

std::string ExpectLayout(const DrawStore& store) {
  // The three figures belong together: 2 full rounds of 182 slots plus 56 make 420 draws.
  if (store.ring_head() != 56 || store.ring_wraps() != 2 || store.total_draws() != 420) {
    return "RingHead " + std::to_string(store.ring_head()) + ", RingWraps " +
           std::to_string(store.ring_wraps());
  }
  // 183 leading rows and 420 archive rows of 20 bytes make 603 * 20 = 12,060 bytes.
  if (store.ToImage().size() != 12060) return std::to_string(store.ToImage().size()) + " bytes";
  for (int i = 0; i < store.total_draws(); ++i) {
    if (!IsValidDraw(store.ArchiveRow(i))) return "offset " + std::to_string(i) + " is no draw";
  }
  return "";
}

// Draw n (1-based) lives in ring slot ((n - 1) mod 182) + 1 and in archive row n - 1.
std::string ExpectRingEqualsArchive(const DrawStore& store) {
  // The ring holds the latest 182 of the 420 draws, so the first one still there is 420 - 182 + 1
  // = 239. It sits in slot 238 % 182 + 1 = 57; draw 364 fills slot 182, draw 365 starts again at
  // slot 1, and draw 420 ends at slot 56, the expected ring head.
  for (int n = 239; n <= 420; ++n) {
    const int slot = (n - 1) % DrawStore::kRingSlots + 1;
    if (store.RingSlot(slot) != store.ArchiveRow(n - 1)) {
      return "slot " + std::to_string(slot) + " differs from draw " + std::to_string(n);
    }
  }
  return "";
}

std::string ExpectRecentWindow(const DrawStore& store) {
  for (int r = 1; r <= DrawStore::kRingSlots; ++r) {
    // Records run from oldest to newest whatever the ring position: record 1 is offset 238 and
    // record 182 is offset 419.
    if (store.RecentRecord(r) != store.ArchiveRow(237 + r)) {
      return "record " + std::to_string(r) + " is not offset " + std::to_string(237 + r);
    }
  }
  // The slot for a new draw lies outside the window and has to be all zeros in the shipped store.
  if (store.RecentRecord(DrawStore::kNewDrawSlot) != Draw{}) return "NewDrawSlot is not zero";
  return "";
}

// Number 1's draws per period follow from the frequencies of its regression rows.
std::string ExpectNumberOneByPeriod(const DrawStore& store) {
  // All five periods end at record 182, so they are nested and span 182, 91, 42, 21 and 7 draws.
  // The expected counts can therefore only fall or stay level from left to right.
  constexpr std::array<int, 5> kFirstRecord = {1, 92, 141, 162, 176};
  constexpr std::array<int, 5> kDrawn = {59, 25, 13, 7, 1};
  std::string seen;
  bool holds = true;
  for (std::size_t p = 0; p < kFirstRecord.size(); ++p) {
    const int drawn = CountRecent(store, kFirstRecord[p])[1];
    // The loop goes on after a mismatch, so that the message lists the counts of all five periods
    // and not just the first wrong one.
    holds = holds && drawn == kDrawn[p];
    seen.append(seen.empty() ? "" : " ").append(std::to_string(drawn));
  }
  return holds ? "" : "drawn " + seen;
}

std::string ExpectLastWeekRange(const DrawStore& store) {
  // Records 176 to 182 are the last seven draws, so no count can exceed 7.
  const Counts week = CountRecent(store, 176);
  const int top = *std::max_element(week.begin() + 1, week.end());
  const int bottom = *std::min_element(week.begin() + 1, week.end());
  if (top == 6 && bottom == 0) return "";
  return "counts run " + std::to_string(bottom) + ".." + std::to_string(top);
}

// Checks the leaders first and reports them if they are wrong. Only then does it require that some
// number is missing from the seven draws; how many are missing does not matter.
std::string ExpectOpeningWeek(const DrawStore& store) {
  const Counts opening = CountArchive(store, 0, 6);
  std::string leaders = ExpectExtreme(opening, true, 5, {3, 26});
  if (!leaders.empty()) return leaders;
  const int bottom = *std::min_element(opening.begin() + 1, opening.end());
  return bottom == 0 ? "" : "every number drawn at least " + std::to_string(bottom) + " times";
}

// One row of the table below. The name also becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct ShippedFact {
  const char* name;
  std::function<std::string(const DrawStore&)> miss;  // "" when the fact holds
};

// Plain functions fit `miss` directly; facts that need further arguments are wrapped in lambdas
// that capture nothing and take the store.
const ShippedFact kFacts[] = {
    {"CountersAndSizeOf420Draws", ExpectLayout},
    {"RingSlotsEqualTheirArchiveRows", ExpectRingEqualsArchive},
    {"RecentWindowIsOffsets238To419", ExpectRecentWindow},
    {"FirstDrawAsGiven",
     [](const DrawStore& s) {
       return ExpectRow(
           s, 0, {3, 15, 16, 21, 24, 26, 29, 30, 35, 41, 43, 47, 49, 50, 55, 59, 64, 67, 69, 70});
     }},
    {"SecondDrawAsGiven",
     [](const DrawStore& s) {
       return ExpectRow(
           s, 1, {3, 6, 7, 8, 16, 18, 24, 26, 32, 35, 38, 39, 44, 59, 60, 61, 62, 63, 67, 69});
     }},
    {"OldestRecentDrawAsGiven",
     [](const DrawStore& s) {
       return ExpectRow(
           s, 238, {1, 2, 5, 9, 11, 14, 18, 19, 25, 33, 35, 37, 39, 41, 43, 53, 55, 58, 62, 68});
     }},
    {"NextToLastDrawAsGiven",
     [](const DrawStore& s) {
       return ExpectRow(
           s, 418, {5, 12, 17, 20, 23, 29, 30, 31, 39, 40, 41, 42, 50, 51, 53, 54, 62, 64, 65, 66});
     }},
    {"LastDrawAsGiven",
     [](const DrawStore& s) {
       return ExpectRow(
           s, 419, {3, 6, 9, 10, 11, 16, 20, 22, 24, 26, 27, 33, 39, 46, 49, 51, 55, 56, 58, 68});
     }},
    {"ArchiveMostFrequentIs41Alone146Times",
     [](const DrawStore& s) { return ExpectExtreme(CountArchive(s, 0, 419), true, 146, {41}); }},
    {"ArchiveLeastFrequentAre15And28At100",
     [](const DrawStore& s) {
       // Both numbers must share the minimum. With 420 * 20 / 70 = 120 as the average count, 100
       // lies as plainly below it as 146 lies above.
       return ExpectExtreme(CountArchive(s, 0, 419), false, 100, {15, 28});
     }},
    {"FirstSevenDrawsLedBy3And26WithSomeNumberMissing", ExpectOpeningWeek},
    {"RecentLeastFrequentIs26Alone36Times",
     [](const DrawStore& s) { return ExpectExtreme(CountRecent(s, 1), false, 36, {26}); }},
    {"RecentMostFrequentIs46Alone73Times",
     [](const DrawStore& s) { return ExpectExtreme(CountRecent(s, 1), true, 73, {46}); }},
    {"LastWeekCountsRunFrom0To6", ExpectLastWeekRange},
    {"NumberOneDrawn59_25_13_7_1TimesByPeriod", ExpectNumberOneByPeriod},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ShippedFact. Without it, a failure would print the struct as raw bytes.
void PrintTo(const ShippedFact& fact, std::ostream* out) { *out << fact.name; }

class ShippedHistoryTest : public testing::TestWithParam<ShippedFact> {};

// Comparing with "" rather than testing a bool puts the text returned by `miss` into the failure
// output.
TEST_P(ShippedHistoryTest, Holds) { EXPECT_EQ(GetParam().miss(Shipped()), "") << GetParam().name; }

INSTANTIATE_TEST_SUITE_P(Facts, ShippedHistoryTest, testing::ValuesIn(kFacts),
                         [](const testing::TestParamInfo<ShippedFact>& info) {
                           // Names each test after its fact; by default the tests would just be
                           // numbered.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace data
