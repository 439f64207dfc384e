/*
 * Checks a draw in one pass that stops at the first fault, and turns that fault into a yes-or-no
 * answer or a message.
 */
#include "data/draw.h"

#include <algorithm>

namespace data {

namespace {

// The index of the first number that breaks the draw, or kNumbersPerDraw when none does.
std::size_t FirstFault(const Draw& draw) {
  int previous = 0;
  for (std::size_t i = 0; i < draw.size(); ++i) {
    // Since previous starts at 0, this one comparison catches a missing number, a repeat and a
    // descent.
    if (draw[i] <= previous || draw[i] > kHighestNumber) return i;
    previous = draw[i];
  }
  return draw.size();
}

}  // namespace

bool IsValidDraw(const Draw& draw) { return FirstFault(draw) == draw.size(); }

bool DrawContains(const Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

std::string DrawProblem(const Draw& draw) {
  const std::size_t i = FirstFault(draw);
  if (i == draw.size()) return {};
  const std::string number = std::to_string(draw[i]);
  const std::string at = " at position " + std::to_string(i + 1);
  if (draw[i] == 0) return "no number" + at;
  if (draw[i] > kHighestNumber) {
    return "number " + number + at + " is outside 1.." + std::to_string(kHighestNumber);
  }
  // Index i - 1 exists here: a fault at the first position is either 0 or above 70, and both have
  // returned already.
  const std::string previous = std::to_string(draw[i - 1]);
  if (number == previous) return "number " + number + " appears twice";
  return "numbers not in ascending order (" + number + " after " + previous + at + ")";
}

}  // namespace data
