#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// Day offsets count days since Sunday November 5, 1995, the first draw of the shipped history;
// days before it are negative. Every operation is pure: nothing is shared between calls.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
// Days per month with February's common-year length; entry 0 is unused.
inline constexpr std::array<int, 13> kMonthDays = {0,  31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

// The largest day offset whose working value (offset + 5) fits a signed 16-bit value (Tuesday
// July 17, 2085).
inline constexpr int kLastCalendarOffset = 32762;
// The earliest day offset, Tuesday January 1, 1901: the month grid's weekday rule holds from
// there on.
inline constexpr int kFirstCalendarOffset = -34641;

// Day offsets are kFirstCalendarOffset..kLastCalendarOffset; from 0 on the walk stays true to the
// Gregorian calendar a little beyond that, up to the end of February 2100. Months are 1..12 and
// grid rows and columns 1..6 and 1..7.
CalendarDate OffsetToDate(int day_offset);
// The day offset of a Gregorian date; nothing when the date does not exist (1996-02-30).
std::optional<int> OffsetOfDate(const CalendarDate& date);
int WeekdayOfOffset(int day_offset);          // 0 = Sunday
bool IsLeapYear(int year);                    // the month grid's rule
int DaysInMonth(int year, int month);         // by the month grid's rule
int FirstColumnOfMonth(int year, int month);  // 1 = Sunday .. 7 = Saturday
// The 2-character cell of the 7 by 6 month grid: the day text, or two spaces.
std::string MonthGridCell(int year, int month, int row, int column);

std::string DayText(int day);                  // " 5", "15"
std::string DateText(int day_offset);          // "Sunday November  5, 1995"
std::string DateField(int day_offset);         // DateText padded to 29 characters
std::string CenteredDateText(int day_offset);  // DateText centred to 50 or 51 characters
// DateField of the day + " (420 Draws)", for the draw that is the `draws`-th of its history.
std::string DrawCountText(int day_offset, int draws);
std::string MonthTitle(int year, int month);  // "        November  1995        "
std::string WideDateText(int day_offset);     // "Saturday  December 28, 1996"
// DateText without the screens' padding of the day, for messages: "Sunday November 5, 1995".
std::string PlainDateText(int day_offset);

}  // namespace data
