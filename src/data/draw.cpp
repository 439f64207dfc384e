#include "data/draw.h"

#include <algorithm>

namespace data {

bool IsValidDraw(const Draw& draw) { return DrawProblem(draw).empty(); }

bool DrawContains(const Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

std::string DrawProblem(const Draw& draw) {
  int previous = 0;
  for (int position = 1; position <= kNumbersPerDraw; ++position) {
    const int number = draw[static_cast<std::size_t>(position - 1)];
    const std::string at = " at position " + std::to_string(position);
    if (number == 0) return "no number" + at;
    if (number > kHighestNumber) {
      return "number " + std::to_string(number) + at + " is outside 1.." +
             std::to_string(kHighestNumber);
    }
    if (number == previous) return "number " + std::to_string(number) + " appears twice";
    if (number < previous) {
      return "numbers not in ascending order (" + std::to_string(number) + " after " +
             std::to_string(previous) + at + ")";
    }
    previous = number;
  }
  return {};
}

}  // namespace data
