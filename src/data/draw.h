#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/game.h"

namespace data {

// The built-in game's shape, for code not yet told which game it serves.
inline constexpr int kNumbersPerDraw = 20;
inline constexpr int kHighestNumber = 70;

// The numbers of one draw, distinct, 1..pool, ascending, in its game's first `drawn` positions;
// 0 stands for no number, and fills the positions past the game's count. Position j (1..drawn),
// as the screens count them, is index j - 1.
using Draw = std::array<std::uint8_t, kMostDrawn>;

// Whether the draw holds the game's count of distinct numbers 1..pool in ascending order (the
// built-in game's when none is named), and zeros after them.
bool IsValidDraw(const Draw& draw, const Game& game = BuiltInGame());
bool DrawContains(const Draw& draw, int number);

// The bonus numbers of one draw, in the order drawn, in its game's first `bonus` places; 0
// fills the places past the game's count.
using Bonus = std::array<std::uint8_t, kMostBonus>;

// Why the bonus numbers do not belong with `draw` in `game` ("bonus number 5 is drawn too");
// empty when they do.
std::string BonusProblem(const Bonus& bonus, const Draw& draw, const Game& game);

// Why the draw is not valid, naming the first offending position ("number 71 at position 3 is
// outside 1..70"); empty when the draw is valid.
std::string DrawProblem(const Draw& draw, const Game& game = BuiltInGame());

}  // namespace data
