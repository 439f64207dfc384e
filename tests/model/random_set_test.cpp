/*
 * Checks the filling and sorting of a set of ten numbers, of which only the entries up to a given
 * last index are in play. ScriptedRandom supplies known values where the exact result matters, and
 * TimeSeededRandom with a fixed seed covers real sequences. Values from the source count from 0
 * and become numbers by adding 1.
 */
#include "model/random_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace model {
namespace {

// Plays back a fixed list of draws and checks that each generation reseeds before drawing.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}
  int Uniform(int n) override {
    EXPECT_EQ(n, 70);
    // The flag is never cleared, so it proves a reseed only before an instance's first draw; use a
    // new instance for each generation to be checked.
    EXPECT_TRUE(reseeded_) << "drawn before reseeding";
    // The script must hold a value for every draw, repeats included, since front() on an empty
    // deque is undefined.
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
  // Entry 0 takes 4 as 5. Entry 1 rejects the second 4 and takes 9 as 10. Entry 2 rejects 4 and 9
  // and takes 0 as 1. The entries from index 3 on keep their old values.
  ScriptedRandom source({4, 4, 9, 4, 9, 0});
  GenerateRandomSet(set, 2, source, 70);
  EXPECT_EQ(set, (RandomSet{5, 10, 1, 55, 56, 57, 58, 59, 60, 61}));
  EXPECT_EQ(source.left(), 0u);
}

TEST(RandomSetTest, GenerationNeverReachesBeyondTheTenEntries) {
  RandomSet set = {70, 69, 68, 67, 66, 65, 64, 63, 62, 61};
  ScriptedRandom nothing_drawn({});
  GenerateRandomSet(set, -1, nothing_drawn, 70);
  EXPECT_EQ(set, (RandomSet{70, 69, 68, 67, 66, 65, 64, 63, 62, 61}));

  std::deque<int> values;
  for (int v = 0; v < 10; ++v) values.push_back(v);
  ScriptedRandom ten_drawn(values);
  // A last index of 15 is cut to the ten entries, for which the script holds exactly ten values.
  GenerateRandomSet(set, 15, ten_drawn, 70);
  EXPECT_EQ(set, (RandomSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(RandomSetTest, GeneratedSetsAreDistinctAndSortAscending) {
  TimeSeededRandom source(7u);
  RandomSet set{};
  for (int last = 0; last <= 9; ++last) {
    GenerateRandomSet(set, last, source, 70);
    SortRandomSet(set, last);
    const auto end = set.begin() + last + 1;
    EXPECT_TRUE(std::is_sorted(set.begin(), end)) << last;
    // Neighbours are enough to find any repeat because the range is already sorted; the same order
    // lets the first and last entry stand for the whole range in the bounds below.
    EXPECT_EQ(std::adjacent_find(set.begin(), end), end) << last;
    EXPECT_GE(set[0], 1);
    EXPECT_LE(*(end - 1), 70);
  }
}

TEST(RandomSetTest, SortLeavesEntriesBeyondTheSet) {
  // The 2 at the end would move forward if the sort went past index 3.
  RandomSet set = {9, 3, 7, 1, 0, 0, 0, 0, 0, 2};
  SortRandomSet(set, 3);
  EXPECT_EQ(set, (RandomSet{1, 3, 7, 9, 0, 0, 0, 0, 0, 2}));
  SortRandomSet(set, -1);
  EXPECT_EQ(set, (RandomSet{1, 3, 7, 9, 0, 0, 0, 0, 0, 2}));
}

TEST(RandomSetTest, FixedSeedRepeatsTheRunAndKeepsGoingAcrossReseeds) {
  TimeSeededRandom first(42u);
  TimeSeededRandom second(42u);
  RandomSet a{};
  RandomSet b{};
  GenerateRandomSet(a, 9, first, 70);
  GenerateRandomSet(b, 9, second, 70);
  EXPECT_EQ(a, b);
  const RandomSet before = a;
  GenerateRandomSet(a, 9, first, 70);
  EXPECT_NE(a, before) << "a reseed with a fixed seed would show the same set on every press";
}

}  // namespace
}  // namespace model
