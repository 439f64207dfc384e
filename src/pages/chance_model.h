#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "data/game.h"

namespace report {

// The chance model of a fair draw of a game (data::Game): its count of distinct numbers of its
// pool, every set equally likely; a number's chance in one draw is the game's Share(), a given
// pair's its PairShare().

// Each section flags a bias when its chance under fair draws is below this level, after
// correcting for the number of tests the section looks at.
inline constexpr double kLevel = 0.05;
// The chance that the most extreme of `tests` independent fair figures is at least as extreme as
// one whose own chance is `one`: 1 - (1 - one)^tests. Bonferroni's tests * one bounds it from
// above, but far overstates it for large counts (the best of 2,415 pairs would read "100 %").
inline double ChanceOfBestOf(double one, int tests) {
  if (!(one < 1.0)) return 1.0;
  return -std::expm1(tests * std::log1p(-one));
}

// The level each of `tests` tests is judged at so that the least likely of them flags fair draws
// at `level` in all: 1 - (1 - level)^(1/tests), Šidák's correction.
inline double LevelOfEach(double level, double tests) {
  return -std::expm1(std::log1p(-level) / tests);
}

// The two-sided 95 % multiple of the standard deviation of the bands and intervals.
inline constexpr double kZ95 = 1.96;

// Counts indexed by number 1..pool; entry 0 stays 0.
using NumberCounts = data::ByNumber<std::int64_t>;

}  // namespace report
