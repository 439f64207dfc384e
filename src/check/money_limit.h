#pragma once

#include <string>
#include <string_view>

namespace check {

// The largest stake a draw and the largest payout per unit staked that the program takes. With
// both bounded, a draw wins at most 10^18 and every sum of money over any count of draws and
// tickets stays far inside a double, so that it prints as a number.
constexpr double kMoneyLimit = 1'000'000'000.0;

// An empty text when `value` is at most kMoneyLimit; else why `what` ("--stake", "the stake",
// "payout") written as `text` is refused.
std::string MoneyLimitProblem(std::string_view what, std::string_view text, double value);

}  // namespace check
