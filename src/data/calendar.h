#pragma once

#include <array>
#include <string>
#include <string_view>

namespace data {

// Day offsets count days since the first draw, Sunday November 5, 1995.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February", "March",     "April",   "May",      "June",
    "July", "August",  "September", "October", "November", "December"};

// The largest day offset whose working value (offset + 5) fits a signed 16-bit value.
inline constexpr int kLastCalendarOffset = 32762;

CalendarDate OffsetToDate(int day_offset);
int WeekdayOfOffset(int day_offset);  // 0 = Sunday
bool IsLeapYear(int year);            // the month grid's rule
int DaysInMonth(int year, int month);
int FirstColumnOfMonth(int year, int month);  // 1 = Sunday .. 7 = Saturday
// The 2-character cell of the 7 by 6 month grid: the day text, or two spaces.
std::string MonthGridCell(int year, int month, int row, int column);

std::string DayText(int day);               // " 5", "15"
std::string DateText(int day_offset);       // "Sunday November  5, 1995"
std::string DateField(int day_offset);      // DateText padded to 29 characters
std::string CenteredDateText(int day_offset);
std::string DrawCountText(int day_offset);  // DateField + " (420 Draws)"
std::string MonthTitle(int year, int month);
std::string WideDateText(int day_offset);   // "Saturday  December 28, 1996"

}  // namespace data
