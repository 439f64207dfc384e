/*
 * Checks how a day offset, counted from Sunday November 5, 1995 as 0, becomes a date, a weekday,
 * fixed-width texts and the cells of a month grid. Hand-written rows pin the exact texts around
 * month ends, year ends and leap days. Two sweeps then compare the whole range of offsets and its
 * months with std::chrono, which serves as an independent reference. The tests share no state;
 * small helpers build the expected padding and join a month's cells into one string.
 */
#include "data/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace data {
namespace {

// count must not be negative: the cast would turn -1 into a huge size and the string constructor
// would throw.
std::string Spaces(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string Surround(const std::string& text, int spaces) {
  return Spaces(spaces) + text + Spaces(spaces);
}

struct DateCase {
  int offset;
  CalendarDate date;
  std::string date_text;
  // Columns run from 1 for Sunday to 7 for Saturday. November 5, 1995 is a Sunday, so November 1
  // is a Wednesday and the month starts in column 4.
  int month_first_column;
  std::string draw_count_text;  // empty when not checked
  int centered_padding;         // spaces on each side; 0 when not checked
  std::string month_title;      // empty when not checked
};

TEST(CalendarTest, TellingDaysGiveTheirDatesAndTexts) {
  // Offsets can be checked by adding month lengths: 25 days to November 30, 31 for December, 31
  // for January and 29 for February make 116, which is February 29, 1996.
  const DateCase cases[] = {
      {0,
       {1995, 11, 5},
       "Sunday November  5, 1995",
       4,
       "Sunday November  5, 1995      (1 Draw)",
       0,
       "        November  1995        "},
      {1,
       {1995, 11, 6},
       "Monday November  6, 1995",
       4,
       "Monday November  6, 1995      (2 Draws)",
       0,
       ""},
      {55, {1995, 12, 30}, "Saturday December 30, 1995", 6, "", 0, ""},
      {56, {1995, 12, 31}, "Sunday December 31, 1995", 6, "", 0, ""},
      {57, {1996, 1, 1}, "Monday January  1, 1996", 2, "", 14, "         January  1996         "},
      {116, {1996, 2, 29}, "Thursday February 29, 1996", 5, "", 0, ""},
      {117, {1996, 3, 1}, "Friday March  1, 1996", 6, "", 0, ""},
      {419,
       {1996, 12, 28},
       "Saturday December 28, 1996",
       1,
       "Saturday December 28, 1996    (420 Draws)",
       12,
       ""},
      {420,
       {1996, 12, 29},
       "Sunday December 29, 1996",
       1,
       "Sunday December 29, 1996      (421 Draws)",
       0,
       ""},
      {1577, {2000, 2, 29}, "Tuesday February 29, 2000", 3, "", 0, ""},
      {kLastCalendarOffset, {2085, 7, 17}, "Tuesday July 17, 2085", 1, "", 0, ""},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    EXPECT_EQ(OffsetToDate(c.offset), c.date);
    EXPECT_EQ(DateText(c.offset), c.date_text);
    // The field is 29 wide, one more than the longest date text, so a space always follows the
    // date. "Sunday November  5, 1995" has 24 characters and gets 5 spaces.
    EXPECT_EQ(DateField(c.offset), c.date_text + Spaces(29 - static_cast<int>(c.date_text.size())));
    EXPECT_EQ(FirstColumnOfMonth(c.date.year, c.date.month), c.month_first_column);
    // With a draw on each day from offset 0, the history up to this day holds offset + 1 draws;
    // offset 0 therefore also covers the singular "(1 Draw)".
    if (!c.draw_count_text.empty()) {
      EXPECT_EQ(DrawCountText(c.offset, c.offset + 1), c.draw_count_text);
    }
    if (c.centered_padding > 0) {
      EXPECT_EQ(CenteredDateText(c.offset), Surround(c.date_text, c.centered_padding));
    }
    if (!c.month_title.empty()) {
      EXPECT_EQ(MonthTitle(c.date.year, c.date.month), c.month_title);
    }
  }
  // February 29, 2000 is a Tuesday, so March starts on a Wednesday, column 4; a missed leap day
  // would give 3.
  EXPECT_EQ(FirstColumnOfMonth(2000, 3), 4);
  EXPECT_EQ(WideDateText(419), "Saturday  December 28, 1996");
  EXPECT_EQ(PlainDateText(0), "Sunday November 5, 1995");
  EXPECT_EQ(PlainDateText(419), "Saturday December 28, 1996");
  // Weekdays count from 0 for Sunday and so index the names directly, while grid columns are one
  // higher.
  EXPECT_EQ(kWeekdayNames[static_cast<std::size_t>(WeekdayOfOffset(419))], "Saturday");
}

TEST(CalendarTest, PaddedTextsHaveTheirFixedWidths) {
  // The shortest and the longest date texts, 19 and 28 characters.
  const int shortest = 180;
  const int longest = 325;
  // These two assertions guard the width checks below: if the offsets gave other dates, the
  // extremes of length would not be tested.
  ASSERT_EQ(DateText(shortest), "Friday May  3, 1996");
  ASSERT_EQ(DateText(longest), "Wednesday September 25, 1996");
  EXPECT_EQ(DateField(shortest), "Friday May  3, 1996" + Spaces(10));
  EXPECT_EQ(DateField(longest), "Wednesday September 25, 1996 ");
  // Both sides get the same padding, so the total depends on the text's parity: 19 + 2·16 = 51
  // here, 28 + 2·11 = 50 for the longest.
  EXPECT_EQ(CenteredDateText(shortest), Surround("Friday May  3, 1996", 16));
  EXPECT_EQ(CenteredDateText(longest), Surround("Wednesday September 25, 1996", 11));
  EXPECT_EQ(MonthTitle(1997, 5), Surround("May  1997", 11));
  EXPECT_EQ(MonthTitle(2000, 9), Surround("September  2000", 8));
}

// 1900 and 2100 divide by 100 but not by 400, so they are common years, while 2000 is a leap year.
// Both lie outside the dated offsets, so the sweep over offsets cannot cover them.
TEST(CalendarTest, GridLeapRuleHonoursTheCenturies) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1997));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
}

// Joins the 6 rows of 7 two-character cells, closing each row with a bar, so an expected row is 14
// characters and its bar.
std::string MonthGrid(int year, int month) {
  std::string grid;
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) grid += MonthGridCell(year, month, row, column);
    grid += '|';
  }
  return grid;
}

// February 1996 starts on a Thursday, column 5, so four blank cells, 8 spaces, come before " 1".
TEST(CalendarTest, MonthGridPlacesEveryDayUnderItsWeekday) {
  EXPECT_EQ(MonthGrid(1996, 2),
            "         1 2 3| 4 5 6 7 8 910|11121314151617|18192021222324|2526272829    |"
            "              |");
  // March 1996 starts on a Friday and needs the sixth row for its 31st.
  EXPECT_EQ(MonthGrid(1996, 3),
            "           1 2| 3 4 5 6 7 8 9|10111213141516|17181920212223|24252627282930|"
            "31            |");
}

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year_month_day;
using std::chrono::year_month_day_last;

constexpr sys_days kFirstDrawDay = std::chrono::year{1995} / std::chrono::November / 5;

// Assertions that stop at the first mismatch keep one wrong rule from being reported for thousands
// of later days.
TEST(CalendarTest, EveryOffsetIsItsGregorianDayAndWeekday) {
  for (int offset = 0; offset <= kLastCalendarOffset; ++offset) {
    const sys_days day = kFirstDrawDay + days{offset};
    const year_month_day ymd{day};
    const CalendarDate expected{static_cast<int>(ymd.year()),
                                static_cast<int>(static_cast<unsigned>(ymd.month())),
                                static_cast<int>(static_cast<unsigned>(ymd.day()))};
    ASSERT_EQ(OffsetToDate(offset), expected) << "offset " << offset;
    // c_encoding() numbers Sunday 0 to Saturday 6, the same scale as WeekdayOfOffset, so no shift
    // is needed here.
    ASSERT_EQ(WeekdayOfOffset(offset), static_cast<int>(weekday{day}.c_encoding()))
        << "offset " << offset;
  }
}

TEST(CalendarTest, EveryMonthOfTheRangeStartsInItsTrueColumn) {
  const CalendarDate last = OffsetToDate(kLastCalendarOffset);
  // Whole years are swept, including the months before November 1995 and after July 2085, because
  // the grid functions take a year and month rather than an offset.
  for (int year = 1995; year <= last.year; ++year) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
      const std::chrono::year_month ym{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)}};
      const int column = static_cast<int>(weekday{sys_days{ym / 1}}.c_encoding()) + 1;
      const int length = static_cast<int>(
          static_cast<unsigned>(year_month_day_last{ym / std::chrono::last}.day()));
      ASSERT_EQ(FirstColumnOfMonth(year, month), column);
      ASSERT_EQ(DaysInMonth(year, month), length);
      std::string cells;
      for (int day = 1; day <= length; ++day) cells += DayText(day);
      std::string grid = Spaces(2 * (column - 1)) + cells;
      // 6 rows of 7 two-character cells make 84. At most 6 blank cells and 31 days take 74, so
      // resize pads the end and never cuts a day off.
      grid.resize(84, ' ');
      std::string actual;
      for (int row = 1; row <= 6; ++row) {
        for (int c = 1; c <= 7; ++c) actual += MonthGridCell(year, month, row, c);
      }
      ASSERT_EQ(actual, grid);
    }
  }
}

}  // namespace
}  // namespace data
