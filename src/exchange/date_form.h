#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/calendar.h"

namespace exchange {

// The ways a file may write a draw's day. Slashes are read month first or day first, dots day
// first; the text form is the program's own, "Sunday November 5, 1995".
enum class DateForm { kIso, kMonthDayYear, kDayMonthYear, kDayMonthYearDots, kText };

// "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY", "DD.MM.YYYY", "text": the names --date-format takes.
std::string_view DateFormName(DateForm form);
std::optional<DateForm> DateFormNamed(std::string_view name);
// The names joined for a message: "YYYY-MM-DD, MM/DD/YYYY, ... or text".
std::string DateFormNames();

// How a text is laid out as a date, before it is known which day it names: the shape decides
// which forms can read it, and for slashes the two leading numbers tell month from day.
struct DateShape {
  enum class Kind { kNone, kIso, kSlashes, kDots, kText };
  Kind kind = Kind::kNone;
  int first = 0;     // as written: year, month or day
  int second = 0;    // month or day
  int third = 0;     // day or year
  int weekday = -1;  // the text form's weekday, 0 = Sunday
};
DateShape ShapeOfDate(std::string_view text);

// The day `text` names in `form`; without one, `problem` says why ("\"1996-02-30\" is not a day
// of the calendar").
std::optional<data::CalendarDate> ReadDate(std::string_view text, DateForm form,
                                           std::string* problem);

}  // namespace exchange
