/*
 * Checks the numbers of a draw and its bonus numbers against the limits of a game and words the
 * first problem found. IsValidDraw and DrawProblem both rest on FirstFault, so the yes-or-no
 * answer and the message cannot disagree.
 */
#include "data/draw.h"

#include <algorithm>

namespace data {

namespace {

// The index of the first number that breaks the draw, or the draw's size when none does.
std::size_t FirstFault(const Draw& draw, const Game& game) {
  const auto drawn = static_cast<std::size_t>(game.drawn);
  int previous = 0;
  for (std::size_t i = 0; i < drawn; ++i) {
    // Starting from previous = 0 lets one comparison catch a missing number, a repeat and a wrong
    // order.
    if (draw[i] <= previous || draw[i] > game.pool) return i;
    previous = draw[i];
  }
  for (std::size_t i = drawn; i < draw.size(); ++i) {
    if (draw[i] != 0) return i;
  }
  return draw.size();
}

}  // namespace

bool IsValidDraw(const Draw& draw, const Game& game) {
  return FirstFault(draw, game) == draw.size();
}

// The zeros that fill unused positions are searched too, so callers should ask about real numbers
// only.
bool DrawContains(const Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

std::string DrawProblem(const Draw& draw, const Game& game) {
  const std::size_t i = FirstFault(draw, game);
  if (i == draw.size()) return {};
  const std::string number = std::to_string(draw[i]);
  const std::string at = " at position " + std::to_string(i + 1);
  if (i >= static_cast<std::size_t>(game.drawn)) {
    return "number " + number + at + " is past the game's " + std::to_string(game.drawn);
  }
  if (draw[i] == 0) return "no number" + at;
  if (draw[i] > game.pool) {
    return "number " + number + at + " is outside 1.." + std::to_string(game.pool);
  }
  // Index i is at least 1 here: a first number that is neither 0 nor above the pool is no fault.
  const std::string previous = std::to_string(draw[i - 1]);
  if (number == previous) return "number " + number + " appears twice";
  return "numbers not in ascending order (" + number + " after " + previous + at + ")";
}

std::string BonusProblem(const Bonus& bonus, const Draw& draw, const Game& game) {
  for (std::size_t i = 0; i < bonus.size(); ++i) {
    const int number = bonus[i];
    const std::string place = "bonus number " + std::to_string(i + 1);
    // Places past the game's count must hold 0, and are checked for nothing else.
    if (i >= static_cast<std::size_t>(game.bonus)) {
      if (number != 0) return place + " is past the game's " + std::to_string(game.bonus);
      continue;
    }
    if (number < 1 || number > game.BonusHighest()) {
      if (number == 0) return "no " + place;
      return place + ", " + std::to_string(number) + ", is outside 1.." +
             std::to_string(game.BonusHighest());
    }
    if (i > 0 && bonus[0] == number)
      return "bonus number " + std::to_string(number) + " appears twice";
    // A bonus number may repeat a drawn one only when the game takes it from a separate pool.
    if (game.BonusFromSamePool() && DrawContains(draw, number)) {
      return "bonus number " + std::to_string(number) + " is drawn too";
    }
  }
  return {};
}

}  // namespace data
