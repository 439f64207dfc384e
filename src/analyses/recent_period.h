#pragma once

#include <string_view>

namespace analyses {

// The caption of a recent-draw period 1..5 ("Past 6 Months - 182 Draws" ...); empty for any
// other period.
std::string_view PeriodCaption(int period);

}  // namespace analyses
