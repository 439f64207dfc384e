/*
 * Converts between day offsets and calendar dates, and builds the date texts and month grid cells
 * from them. Offsets from 0 on are walked forward by blocks of years and then by months, while
 * negative offsets and the way back from a date use closed formulas over 400-year eras. The date
 * texts all pass through JoinDate, which pairs the converted date with the weekday of the same
 * offset. The month grid works from year and month alone, with its own leap-year and weekday
 * rules.
 */
#include "data/calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace data {

namespace {

constexpr int kDaysInEightYears = 2922;
constexpr int kDaysInFourYears = 1461;
constexpr std::size_t kDateFieldWidth = 29;
constexpr std::size_t kCenteredDateWidth = 50;
constexpr std::size_t kMonthTitleWidth = 30;

// The walk of OffsetToDate counts every fourth year from 1984 as a leap year.
int WalkMonthDays(int year, int month) {
  if (month == 2) return (year - 1984) % 4 == 0 ? 29 : 28;
  return kMonthDays[static_cast<std::size_t>(month)];
}

// Adds one space at each end as often as it takes to reach the width.
std::string CenterTo(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  // The padding is rounded up, so a text may end one wider than asked: 24 characters centred to 50
  // get 13 spaces at each end, and 25 characters also get 13, making 51.
  const std::string padding((width - text.size() + 1) / 2, ' ');
  return padding + text + padding;
}

std::string JoinDate(int day_offset, std::string_view after_weekday) {
  const CalendarDate date = OffsetToDate(day_offset);
  std::string text(kWeekdayNames[static_cast<std::size_t>(WeekdayOfOffset(day_offset))]);
  text += after_weekday;
  text += kMonthNames[static_cast<std::size_t>(date.month)];
  text += ' ';
  text += DayText(date.day);
  text += ", ";
  text += std::to_string(date.year);
  return text;
}

// A day before November 5, 1995 by the proleptic Gregorian calendar, counting 400-year eras from
// March, since the walk below only runs forward.
CalendarDate DateBeforeFirstDraw(int day_offset) {
  constexpr int kDaysFromMarch0000 = 728'907;
  const int days = day_offset + kDaysFromMarch0000;
  // Subtracting 146'096 first makes the division round down for negative counts, where C++ would
  // round towards zero.
  const int era = (days >= 0 ? days : days - 146'096) / 146'097;
  const int day_of_era = days - era * 146'097;
  const int year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Months count from March = 0, which puts the leap day at the end of the year. Offset -1 gives
  // day_of_year 248, so shifted_month is 1242 / 153 = 8 and day is 248 - 245 + 1 = 4: November 4,
  // 1995.
  const int shifted_month = (5 * day_of_year + 2) / 153;
  const int day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const int month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const int year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

bool IsGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a proleptic Gregorian date, by counting 400-year eras from March.
long long DaysFromCivil(long long year, int month, int day) {
  // January and February belong to the year that began the previous March.
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  const long long day_of_year = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // The subtraction makes 1970-01-01 come out as 0; November 5, 1995 gives 9439.
  return era * 146097 + day_of_era - 719468;
}

}  // namespace

std::optional<int> OffsetOfDate(const CalendarDate& date) {
  // The month must be checked before it is used as an index into kMonthDays below.
  if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  const int length = date.month == 2 && IsGregorianLeapYear(date.year)
                         ? 29
                         : kMonthDays[static_cast<std::size_t>(date.month)];
  if (date.day > length) return std::nullopt;
  static const long long kFirstDrawDay = DaysFromCivil(1995, 11, 5);
  const long long offset = DaysFromCivil(date.year, date.month, date.day) - kFirstDrawDay;
  // Years of a few digits keep this far inside int.
  return static_cast<int>(offset);
}

CalendarDate OffsetToDate(int day_offset) {
  if (day_offset < 0) return DateBeforeFirstDraw(day_offset);
  // `d` is a day of the month counted from November 1, 1995, so offset 0 starts as day 5. Offset
  // 419 starts as 424 and, after 13 whole months are taken off, ends as December 28, 1996.
  int d = day_offset + 5;
  int month = 11;
  int year = 1995;
  // Strictly greater keeps `d` at 1 or more; a remainder of 0 would name no day.
  while (d > kDaysInEightYears) {
    d -= kDaysInEightYears;
    year += 8;
  }
  while (d > kDaysInFourYears) {
    d -= kDaysInFourYears;
    year += 4;
  }
  do {
    if (d > WalkMonthDays(year, month)) {
      d -= WalkMonthDays(year, month);
      ++month;
    }
    // December has to wrap here, before the loop condition looks up the length of the month.
    if (month > 12) {
      month = 1;
      ++year;
    }
  } while (d > WalkMonthDays(year, month));
  return {year, month, d};
}

int WeekdayOfOffset(int day_offset) {
  // Kept non-negative so that an offset before the first draw still names a weekday.
  return ((day_offset % 7) + 7) % 7;
}

bool IsLeapYear(int year) {
  // 2000 is the only century year counted as a leap year, which matches the Gregorian calendar
  // throughout the supported offsets.
  if (year == 2000) return true;
  return year % 4 == 0 && year % 100 != 0;
}

int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return kMonthDays[static_cast<std::size_t>(month)];
}

int FirstColumnOfMonth(int year, int month) {
  int y = year;
  int m = month;
  // January and February count as months 13 and 14 of the year before, so the leap day falls at
  // the end of the formula's year.
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }
  const int c = y > 2000 ? 1 : 0;
  const auto w = static_cast<std::int16_t>(static_cast<int>(std::trunc((m - 2) * 2.59)) -
                                           c * static_cast<int>(std::trunc((y - 2000) * 0.01)) +
                                           static_cast<int>(std::trunc(y * 1.25)));
  // For November 1995 the sum is 23 - 0 + 2493 = 2516, and 2516 % 7 + 1 = 4, a Wednesday.
  return (w % 7) + 1;
}

std::string MonthGridCell(int year, int month, int row, int column) {
  // Row 1 at the first column gives day 1. In November 1995, row 2, column 1 gives 14 + 1 - 4 - 6
  // = 5.
  const int k = 7 * row + column - FirstColumnOfMonth(year, month) - 6;
  if (k < 1 || k > DaysInMonth(year, month)) return "  ";
  return DayText(k);
}

std::string DayText(int day) {
  std::string text(day < 10 ? 1 : 0, ' ');
  return text.append(std::to_string(day));
}

std::string DateText(int day_offset) { return JoinDate(day_offset, " "); }

std::string PlainDateText(int day_offset) {
  std::string text = DateText(day_offset);
  // Collapses each run of spaces to one, which drops the padding DayText puts before a
  // single-digit day.
  text.erase(
      std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      text.end());
  return text;
}

std::string DateField(int day_offset) {
  std::string text = DateText(day_offset);
  // The max keeps resize from cutting off a text that is longer than the field.
  text.resize(std::max(text.size(), kDateFieldWidth), ' ');
  return text;
}

std::string CenteredDateText(int day_offset) {
  return CenterTo(DateText(day_offset), kCenteredDateWidth);
}

std::string DrawCountText(int day_offset, int draws) {
  return DateField(day_offset) + " (" + std::to_string(draws) + (draws == 1 ? " Draw)" : " Draws)");
}

std::string MonthTitle(int year, int month) {
  std::string title(kMonthNames[static_cast<std::size_t>(month)]);
  title += "  " + std::to_string(year);
  return CenterTo(title, kMonthTitleWidth);
}

std::string WideDateText(int day_offset) { return JoinDate(day_offset, "  "); }

}  // namespace data
