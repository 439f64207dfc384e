#pragma once

#include <string>
#include <string_view>

#include "data/game.h"

namespace report {

// A chance in words a reader can weigh: "40 %", "1.2 %", "0.03 %", "less than 0.01 %".
std::string ChanceText(double chance);

// A figure with `decimals` digits after the point.
std::string Fixed(double value, int decimals);

// A figure as the report writes every figure: thousands grouped, `decimals` digits after the
// point, and none when the figure is whole: "52", "548.6", "9,360.9", "-1.25".
std::string FigureText(double value, int decimals);

// A count with its thousands grouped: "1,000,000".
std::string Grouped(long long count);

// The text with its first letter in capitals.
std::string Capitalise(std::string_view text);

// "1 draw", "2 draws", "1,000 draws".
std::string DrawsText(long long count);

// A number's chance in one draw as a fraction, "2/7", and the chance of missing it, "5/7".
std::string ShareText(const data::Game& game);
std::string MissShareText(const data::Game& game);

// A number's chance in one draw in percent: "28.57 %".
std::string SharePercentText(const data::Game& game);

// An amount of money: whole when it is, else to the hundredth, thousands grouped.
std::string MoneyText(double amount);
// "a loss of 119", "a gain of 20", "no loss or gain".
std::string NetText(double net);

// A p-value for a table: three significant digits, or "<1e-16" when it is all but zero.
std::string PValueText(double p_value);
// "p = 0.216", or "p < 1e-16" where PValueText gives "<1e-16".
std::string PEqualsText(double p_value);

}  // namespace report
