#pragma once

#include <span>
#include <string>

#include "data/draw.h"
#include "report/frequency/frequency_statistic.h"

namespace report {

// How often each bonus number was drawn as one, against chance. Whether the bonus numbers come
// from a pool of their own or from the numbers the draw leaves, each number of their pool is a
// bonus number of a fair draw with the same chance, bonus/BonusHighest, and the bonus numbers of
// a draw are a set of `bonus` distinct numbers of that pool, every set equally likely: so they are
// counted as the draws of a game of `bonus` of BonusHighest.
struct BonusTest {
  data::Game game = data::BuiltInGame();  // the game whose bonus numbers these are
  FrequencyTest counts;                   // over all draws, in the bonus numbers' own game
  // The strongest of the two tests (the chi-square of the counts, the least likely number) and
  // its chance counted over both.
  bool one_number = false;
  double chance = 1.0;
};

// The game whose draws are the bonus numbers of `game`'s: `bonus` of its bonus pool.
data::Game BonusNumbersGame(const data::Game& game);

// The two tests of the section.
inline constexpr int kBonusTests = 2;

// The bonus numbers of every draw (oldest first) of a game that has them.
BonusTest TestBonus(std::span<const data::Bonus> bonus, const data::Game& game);

// Where a bonus number comes from, for a reader: "1 of the 43 numbers the draw leaves", "2 of
// their own pool of 1..12".
std::string BonusSourceText(const data::Game& game);

}  // namespace report
