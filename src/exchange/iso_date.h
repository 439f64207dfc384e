#pragma once

#include <optional>
#include <string>

#include "data/calendar.h"

namespace exchange {

// "1995-11-05" for day offset 0.
std::string IsoDateOfOffset(int day_offset);

// The day offset of a Gregorian date counted from the first draw, Sunday November 5, 1995;
// negative before it. Nothing when the date does not exist (1996-02-30).
std::optional<int> OffsetOfDate(const data::CalendarDate& date);

// 0 = Sunday .. 6 = Saturday, for a date that exists.
int WeekdayOfDate(const data::CalendarDate& date);

}  // namespace exchange
