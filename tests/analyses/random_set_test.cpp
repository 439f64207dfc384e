/*
 * Checks that random sets come out distinct, in range and sortable, first against a scripted
 * source that fixes the draws and then against a seeded one. The second argument of the generating
 * and sorting calls is the index of the last entry, not a count, and entries after it must keep
 * their values. The last test compares the lit cells of the digit font with drawn shapes.
 */
#include "analyses/random_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

namespace analyses {
namespace {

// Plays back a fixed list of draws and records when it was reseeded.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}
  int Uniform(int n) override {
    EXPECT_EQ(n, 70);
    EXPECT_TRUE(reseeded_) << "drawn before reseeding";
    const int value = values_.front();
    values_.pop_front();
    return value;
  }
  void Reseed() override { reseeded_ = true; }
  std::size_t left() const { return values_.size(); }

 private:
  std::deque<int> values_;
  bool reseeded_ = false;
};

TEST(RandomSetTest, RepeatsAreDrawnAgainForTheSameEntry) {
  RandomSet set = {0, 0, 0, 55, 56, 57, 58, 59, 60, 61};
  // Draws run from 0 to 69 and the stored number is one higher: 4 gives 5, the second 4 is thrown
  // away, 9 gives 10, then 4 and 9 repeat and 0 gives 1.
  ScriptedRandom source({4, 4, 9, 4, 9, 0});
  GenerateRandomSet(set, 2, source);
  EXPECT_EQ(set, (RandomSet{5, 10, 1, 55, 56, 57, 58, 59, 60, 61}));
  EXPECT_EQ(source.left(), 0u);
}

TEST(RandomSetTest, GeneratedSetsAreDistinctAndSortAscending) {
  TimeSeededRandom source(7u);
  RandomSet set{};
  for (int last = 0; last <= 9; ++last) {
    GenerateRandomSet(set, last, source);
    SortRandomSet(set, last);
    const auto end = set.begin() + last + 1;
    EXPECT_TRUE(std::is_sorted(set.begin(), end)) << last;
    // Once sorted, equal numbers stand side by side, so comparing neighbours finds any repeat.
    EXPECT_EQ(std::adjacent_find(set.begin(), end), end) << last;
    EXPECT_GE(set[0], 1);
    EXPECT_LE(*(end - 1), 70);
  }
}

TEST(RandomSetTest, SortLeavesEntriesBeyondTheSet) {
  RandomSet set = {9, 3, 7, 1, 0, 0, 0, 0, 0, 2};
  SortRandomSet(set, 3);
  EXPECT_EQ(set, (RandomSet{1, 3, 7, 9, 0, 0, 0, 0, 0, 2}));
  // A last index of -1 means an empty set, so nothing may move.
  SortRandomSet(set, -1);
  EXPECT_EQ(set, (RandomSet{1, 3, 7, 9, 0, 0, 0, 0, 0, 2}));
}

TEST(RandomSetTest, FixedSeedRepeatsTheRunAndKeepsGoingAcrossReseeds) {
  TimeSeededRandom first(42u);
  TimeSeededRandom second(42u);
  RandomSet a{};
  RandomSet b{};
  GenerateRandomSet(a, 9, first);
  GenerateRandomSet(b, 9, second);
  EXPECT_EQ(a, b);
  const RandomSet before = a;
  GenerateRandomSet(a, 9, first);
  EXPECT_NE(a, before) << "a reseed with a fixed seed would show the same set on every press";
}

TEST(DigitFontTest, LitCellsDrawTheDigits) {
  // Seven rows of three cells with a blank between rows, so a cell sits at row * 4 + column: row
  // 2, column 1 is character 9.
  const char* const kShapes[] = {
      "XXX X.X X.X X.X X.X X.X XXX", ".X. .X. .X. .X. .X. .X. .X.", "XXX X.X ..X .X. X.. X.. XXX",
      "XXX X.X ..X .XX ..X X.X XXX", "X.. X.X X.X XXX ..X ..X ..X", "XXX X.. X.. XXX ..X X.X XXX",
      "XXX X.X X.. X.. XXX X.X XXX", "XXX ..X ..X .X. .X. X.. X..", "XXX X.X XXX .X. XXX X.X XXX",
      "XXX X.X XXX ..X ..X X.X XXX",
  };
  for (int digit = 0; digit <= 9; ++digit) {
    std::string shape = "... ... ... ... ... ... ...";
    for (const DigitCell& cell : LitCells(digit)) {
      shape[static_cast<std::size_t>(cell.row * 4 + cell.column)] = 'X';
    }
    EXPECT_EQ(shape, kShapes[digit]) << digit;
  }
  EXPECT_TRUE(LitCells(10).empty());
}

}  // namespace
}  // namespace analyses
