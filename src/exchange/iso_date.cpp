/*
 * Converts between day offsets and Gregorian dates. OffsetOfDate and WeekdayOfDate both count days
 * from 1970-01-01 with DaysFromCivil, but only OffsetOfDate checks that the date exists.
 */
#include "exchange/iso_date.h"

#include <cstdio>

namespace exchange {
namespace {

bool IsGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a proleptic Gregorian date, by counting 400-year eras from March.
long long DaysFromCivil(long long year, int month, int day) {
  // January and February count as the end of the year before, which puts the leap day last in the
  // counted year.
  year -= month <= 2 ? 1 : 0;
  // Division cuts toward zero, so negative years are shifted to round down: year -1 gives -400 /
  // 400 = -1.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  // Months count from March as 0: November 5 gives (153 * 8 + 2) / 5 + 5 - 1 = 249 days after
  // March 1.
  const long long day_of_year = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

}  // namespace

std::string IsoDateOfOffset(int day_offset) {
  const data::CalendarDate date = data::OffsetToDate(day_offset);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<int> OffsetOfDate(const data::CalendarDate& date) {
  // The month is checked before it serves as an index into kMonthDays.
  if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  const int length = date.month == 2 && IsGregorianLeapYear(date.year)
                         ? 29
                         : data::kMonthDays[static_cast<std::size_t>(date.month)];
  if (date.day > length) return std::nullopt;
  static const long long kFirstDrawDay = DaysFromCivil(1995, 11, 5);
  const long long offset = DaysFromCivil(date.year, date.month, date.day) - kFirstDrawDay;
  // Years of a few digits keep this far inside int.
  return static_cast<int>(offset);
}

int WeekdayOfDate(const data::CalendarDate& date) {
  // 1970-01-01 was a Thursday.
  const long long days = DaysFromCivil(date.year, date.month, date.day);
  // The second remainder keeps days before 1970 in 0..6: day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

}  // namespace exchange
