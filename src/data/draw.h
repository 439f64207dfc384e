#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace data {

inline constexpr int kNumbersPerDraw = 20;
inline constexpr int kHighestNumber = 70;

// The 20 numbers of one draw, distinct, 1..70, ascending; 0 stands for no number. Position j
// (1..20), as the screens count them, is index j - 1.
using Draw = std::array<std::uint8_t, kNumbersPerDraw>;

// Whether the draw holds 20 distinct numbers 1..70 in ascending order.
bool IsValidDraw(const Draw& draw);
bool DrawContains(const Draw& draw, int number);

// Why the draw is not valid, naming the first offending position ("number 71 at position 3 is
// outside 1..70"); empty when the draw is valid.
std::string DrawProblem(const Draw& draw);

}  // namespace data
