#pragma once

#include <optional>
#include <string>

#include "data/calendar.h"

namespace exchange {

// "1995-11-05" for day offset 0.
std::string IsoDateOfOffset(int day_offset);

using data::OffsetOfDate;

// 0 = Sunday .. 6 = Saturday, for a date that exists.
int WeekdayOfDate(const data::CalendarDate& date);

}  // namespace exchange
