/*
 * Turns the text of a date into a calendar day in two stages. ShapeOfDate works out only the
 * layout, choosing a parser by the separator it finds, and keeps the numbers in the order written.
 * ReadDate then compares that layout with the one its form expects, assigns the numbers to year,
 * month and day, and tests the result against the calendar. The kForms table links the two stages
 * and supplies the names and examples for messages. A text that fits no layout travels as a shape
 * of kind kNone until a reader turns it into a message in problem, which must point to a string.
 */
#include "data/date_form.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "data/iso_date.h"
#include "data/quoted_text.h"

namespace exchange {
namespace {

using Kind = DateShape::Kind;

// Two forms can share a shape, as both slash forms do, so a shape alone does not settle the form.
struct FormInfo {
  DateForm form;
  std::string_view name;
  Kind shape;
  std::string_view example;
};

// Messages list the forms in this order, and the first entry is InfoOf's fallback. A new DateForm
// needs an entry here and a larger array size.
constexpr std::array<FormInfo, 6> kForms = {{
    {DateForm::kIso, "YYYY-MM-DD", Kind::kIso, "2026-12-24"},
    {DateForm::kMonthDayYear, "MM/DD/YYYY", Kind::kSlashes, "12/24/2026"},
    {DateForm::kDayMonthYear, "DD/MM/YYYY", Kind::kSlashes, "24/12/2026"},
    {DateForm::kDayMonthYearDots, "DD.MM.YYYY", Kind::kDots, "24.12.2026"},
    {DateForm::kDayMonthNameYear, "DD-Mon-YYYY", Kind::kMonthName, "24-Dec-2026"},
    {DateForm::kText, "text", Kind::kText, "Dec 24, 2026 or Thursday, December 24, 2026"},
}};

// A word of any other length has to be the full name, so "Sep" and "September" are read but "Sept"
// is not.
constexpr std::size_t kShortName = 3;

const FormInfo& InfoOf(DateForm form) {
  for (const FormInfo& info : kForms) {
    if (info.form == form) return info;
  }
  // Reached only by a value that has no entry in kForms.
  return kForms[0];
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for a negative char, which a byte above 127
    // can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// A run of `min_digits` to `max_digits` digits and nothing else.
std::optional<int> Digits(std::string_view text, std::size_t min_digits, std::size_t max_digits) {
  if (text.size() < min_digits || text.size() > max_digits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "2x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = text.find(' ', at);
    // For the last word end is npos; substr cuts the oversized length to what is left, and the
    // next search from npos ends the loop.
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Three numbers joined by `separator`, with the year at `year_index` (0 or 2) of four digits or
// of two.
DateShape NumericShape(std::string_view text, char separator, Kind kind, int year_index) {
  std::array<int, 3> values{};
  bool short_year = false;
  for (int i = 0; i < 3; ++i) {
    // The last part takes the whole rest of the text, so a further separator, as in "1/5/2026/7",
    // lands in the year and fails its length test.
    const std::size_t end = i < 2 ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return {};
    const std::string_view part = text.substr(0, end);
    const bool year = i == year_index;
    short_year = short_year || (year && part.size() == 2);
    // A year has exactly two or four digits, the other parts one or two. "26-10-01" gives 26, 10,
    // 1 with short_year set; "026-10-01" is refused.
    const auto value =
        year && part.size() == 2 ? Digits(part, 2, 2) : Digits(part, year ? 4 : 1, year ? 4 : 2);
    if (!value) return {};
    values[static_cast<std::size_t>(i)] = *value;
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  return DateShape{.kind = kind,
                   .first = values[0],
                   .second = values[1],
                   .third = values[2],
                   .short_year = short_year};
}

// A name of `names` written out or by its first three letters ("Dec", "Thu"), any case.
template <std::size_t N>
int IndexOfName(const std::array<std::string_view, N>& names, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    // An empty name would match an empty word, such as the middle part of "24--2026".
    if (names[i].empty()) continue;
    if (EqualNoCase(names[i], word) ||
        (word.size() == kShortName && EqualNoCase(names[i].substr(0, kShortName), word))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Takes off one comma at most, so "24,," still fails as a number.
std::string_view WithoutComma(std::string_view word) {
  return !word.empty() && word.back() == ',' ? word.substr(0, word.size() - 1) : word;
}

// "December 24, 2026" or "Dec 24 2026", after an optional weekday ("Thursday,", "Thu"), with any
// number of spaces between the words.
DateShape TextShape(std::string_view text) {
  std::vector<std::string_view> words = Words(text);
  int weekday = -1;
  // Four words are accepted only if the first is a weekday; the remaining three then go through
  // the same checks as a date without one.
  if (words.size() == 4) {
    weekday = IndexOfName(data::kWeekdayNames, WithoutComma(words[0]));
    if (weekday < 0) return {};
    words.erase(words.begin());
  }
  if (words.size() != 3) return {};
  const int month = IndexOfName(data::kMonthNames, words[0]);
  const auto day = Digits(WithoutComma(words[1]), 1, 2);
  const auto year = Digits(words[2], 4, 4);
  // A month below 1 covers both the -1 of an unknown name and index 0, which is no month.
  if (month < 1 || !day || !year) return {};
  return DateShape{
      .kind = Kind::kText, .first = month, .second = *day, .third = *year, .weekday = weekday};
}

// "24-Dec-2026", "24-December-2026" or "24 Dec 2026".
DateShape DayMonthNameShape(std::string_view text, char separator) {
  // Splits at each single separator, unlike Words, so a doubled space leaves an empty part and the
  // text is refused.
  std::array<std::string_view, 3> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t end = i < 2 ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return {};
    parts[i] = text.substr(0, end);
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  const auto day = Digits(parts[0], 1, 2);
  const int month = IndexOfName(data::kMonthNames, parts[1]);
  const auto year = Digits(parts[2], 4, 4);
  if (!day || month < 1 || !year) return {};
  return DateShape{.kind = Kind::kMonthName, .first = *day, .second = month, .third = *year};
}

}  // namespace

std::string_view DateFormName(DateForm form) { return InfoOf(form).name; }

// Capitals do not matter here: "dd.mm.yyyy" finds the same form as "DD.MM.YYYY".
std::optional<DateForm> DateFormNamed(std::string_view name) {
  for (const FormInfo& info : kForms) {
    if (EqualNoCase(info.name, name)) return info.form;
  }
  return std::nullopt;
}

namespace {

// The forms with an example of each, all or only those whose slashes read month first.
std::string ExamplesOf(bool with_day_first_slashes) {
  // The forms are collected before joining so that " or " falls before the last one kept, even
  // when one is left out.
  std::vector<const FormInfo*> forms;
  for (const FormInfo& info : kForms) {
    if (with_day_first_slashes || info.form != DateForm::kDayMonthYear) forms.push_back(&info);
  }
  std::string text;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (i > 0) text += i + 1 == forms.size() ? " or " : ", ";
    text += std::string(forms[i]->name) + " (" + std::string(forms[i]->example) + ")";
  }
  return text;
}

}  // namespace

std::string DateFormExamples() { return ExamplesOf(true); }

std::string DateFormNames() {
  std::string names;
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    if (i > 0) names += i + 1 == kForms.size() ? " or " : ", ";
    names += kForms[i].name;
  }
  return names;
}

int YearOfTwoDigits(int yy, int latest_year) {
  // With latest_year 2028 the century starts at 2000: 28 gives 2028, which is not later and stays,
  // while 30 gives 2030 and drops to 1930.
  const int year = latest_year - (latest_year % 100) + yy;
  return year > latest_year ? year - 100 : year;
}

DateShape ShapeOfDate(std::string_view text) {
  // The shortest date, "1/5/26", has 6 characters; most fields of a row are shorter.
  if (text.size() < 6) return {};
  // The first separator found decides, and later ones are not tried. "Dec. 24, 2026" holds a dot,
  // so it is read as numbers and refused rather than passed to TextShape.
  if (text.find('-') != std::string_view::npos) {
    const DateShape iso = NumericShape(text, '-', Kind::kIso, 0);
    return iso.kind != Kind::kNone ? iso : DayMonthNameShape(text, '-');
  }
  if (text.find('/') != std::string_view::npos) return NumericShape(text, '/', Kind::kSlashes, 2);
  if (text.find('.') != std::string_view::npos) return NumericShape(text, '.', Kind::kDots, 2);
  // "24 Dec 2026" fails here because "24" is no month name, and is then split as day, month and
  // year.
  const DateShape named = TextShape(text);
  return named.kind != Kind::kNone ? named : DayMonthNameShape(text, ' ');
}

std::optional<data::CalendarDate> ReadDate(std::string_view text, DateForm form,
                                           std::string* problem, int latest_year) {
  DateShape shape = ShapeOfDate(text);
  const std::string quoted = data::Quoted(text);
  // A latest_year of 0 means that no reference year was given, so a two-digit year is refused
  // instead of guessed.
  if (shape.kind != InfoOf(form).shape || (shape.short_year && latest_year == 0)) {
    // A date written out has no pattern to name, so its examples stand for it.
    *problem =
        form == DateForm::kText
            ? quoted + " is not a date written out, such as " + std::string(InfoOf(form).example)
            : quoted + " is not a date of the form " + std::string(DateFormName(form));
    return std::nullopt;
  }
  // Only the numeric layouts set short_year; the year comes first in the ISO form and last in the
  // others.
  if (shape.short_year) {
    int& year = form == DateForm::kIso ? shape.first : shape.third;
    year = YearOfTwoDigits(year, latest_year);
  }
  data::CalendarDate date;
  // The shape's numbers get their meaning only here: "10/1/2026" is October 1 with kMonthDayYear
  // and January 10 with kDayMonthYear.
  switch (form) {
    case DateForm::kIso:
      date = {.year = shape.first, .month = shape.second, .day = shape.third};
      break;
    case DateForm::kMonthDayYear:
    case DateForm::kText:
      date = {.year = shape.third, .month = shape.first, .day = shape.second};
      break;
    case DateForm::kDayMonthYear:
    case DateForm::kDayMonthYearDots:
    case DateForm::kDayMonthNameYear:
      date = {.year = shape.third, .month = shape.second, .day = shape.first};
      break;
  }
  // The parsers check digit counts and not ranges, so a day such as 2026-02-30 gets this far and
  // is stopped here.
  if (!OffsetOfDate(date)) {
    *problem = quoted + " is not a day of the calendar";
    return std::nullopt;
  }
  // A weekday of -1 means that the text named none, and the check is skipped.
  if (shape.weekday >= 0 && WeekdayOfDate(date) != shape.weekday) {
    *problem = quoted + " names the wrong weekday: that day is a " +
               std::string(data::kWeekdayNames[static_cast<std::size_t>(WeekdayOfDate(date))]);
    return std::nullopt;
  }
  return date;
}

std::optional<data::CalendarDate> ReadDateOfAnyForm(std::string_view text, std::string* problem) {
  // The shape names the one form that can read it; slashes are read month first.
  const DateShape shape = ShapeOfDate(text);
  for (const FormInfo& info : kForms) {
    // No entry has the shape kNone, so an unreadable text matches nothing and falls through to the
    // message. Short years are left out because this call gives ReadDate no latest year.
    if (info.form != DateForm::kDayMonthYear && info.shape == shape.kind && !shape.short_year) {
      return ReadDate(text, info.form, problem);
    }
  }
  *problem = data::Quoted(text) + " is not a date written as " + ExamplesOf(false);
  return std::nullopt;
}

}  // namespace exchange
