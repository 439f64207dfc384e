/*
 * Turns day offsets into ISO date text and dates into weekdays.
 */
#include "data/iso_date.h"

#include <cstdio>

namespace exchange {

std::string IsoDateOfOffset(int day_offset) {
  const data::CalendarDate date = data::OffsetToDate(day_offset);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The date must exist, as the offset is dereferenced unchecked; offset -1 gives 6.
int WeekdayOfDate(const data::CalendarDate& date) {
  // Day offset 0 was a Sunday.
  return ((*data::OffsetOfDate(date) % 7) + 7) % 7;
}

}  // namespace exchange
