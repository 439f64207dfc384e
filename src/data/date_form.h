#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/calendar.h"

namespace exchange {

// The ways a file may write a draw's day. Slashes are read month first or day first, dots day
// first; a month name stands after the day ("24-Dec-2026", "24 December 2026") or before it in
// the text form ("Dec 24, 2026", "Thursday, December 24, 2026", the program's own "Sunday
// November 5, 1995"). Month and weekday names are long or their first three letters.
enum class DateForm {
  kIso,
  kMonthDayYear,
  kDayMonthYear,
  kDayMonthYearDots,
  kDayMonthNameYear,
  kText
};

// "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY", "DD.MM.YYYY", "DD-Mon-YYYY", "text": the names
// --date-format takes.
std::string_view DateFormName(DateForm form);
std::optional<DateForm> DateFormNamed(std::string_view name);
// The names joined for a message: "YYYY-MM-DD, MM/DD/YYYY, ... or text".
std::string DateFormNames();
// Every form with an example of it, for a message: "YYYY-MM-DD (2026-12-24), ...".
std::string DateFormExamples();

// How a text is laid out as a date, before it is known which day it names: the shape decides
// which forms can read it, and for slashes the two leading numbers tell month from day.
struct DateShape {
  enum class Kind { kNone, kIso, kSlashes, kDots, kText, kMonthName };
  static constexpr int kKinds = 6;
  Kind kind = Kind::kNone;
  int first = 0;            // as written: year, month or day
  int second = 0;           // month or day
  int third = 0;            // day or year
  int weekday = -1;         // the text form's weekday, 0 = Sunday; -1 when it names none
  bool short_year = false;  // the year is written with its last two digits only
};
DateShape ShapeOfDate(std::string_view text);

// The year a two-digit year `yy` names: the latest year ending in `yy` that is not after
// `latest_year` (with 2028, 26 is 2026 and 30 is 1930).
int YearOfTwoDigits(int yy, int latest_year);

// The day `text` names in `form`; without one, `problem` says why ("\"1996-02-30\" is not a day
// of the calendar"). Numeric forms take a two-digit year ("10/1/26", "26-10-01") only when
// `latest_year` is given, read by YearOfTwoDigits.
std::optional<data::CalendarDate> ReadDate(std::string_view text, DateForm form,
                                           std::string* problem, int latest_year = 0);

// The day `text` names in the one form its shape fits, slashes month first: the reading of a
// day given on the command line. Without one, `problem` says why, with every form it takes.
std::optional<data::CalendarDate> ReadDateOfAnyForm(std::string_view text, std::string* problem);

}  // namespace exchange
