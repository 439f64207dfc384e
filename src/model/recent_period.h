#pragma once

#include <string_view>

namespace model {

// The first recent-window record of period 1..5; the period runs to record 182. Any other period
// gives 183, so a scan over it visits no record.
int PeriodFirstRecord(int period);

// The caption of period 1..5 ("Past 6 Months - 182 Draws" ...); empty for any other period.
std::string_view PeriodCaption(int period);

// The caption's name of the period alone ("Past 6 Months" ...); empty outside 1..5.
std::string_view PeriodName(int period);

}  // namespace model
