/*
 * Turns one CSV record into a draw of the layout's game, or into a list of what is wrong with it.
 * Read hands one RowReading to the date step and then to the numbers step, which passes on to the
 * bonus numbers once the count is right. Steps report by appending to the problems list rather
 * than by a return value, so the day, draw and bonus mean something only while that list is empty.
 * Problem columns count from 1, while layout and field indexes count from 0.
 */
#include "exchange/draw_row_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "data/iso_date.h"
#include "data/quoted_text.h"
#include "exchange/number_field.h"

namespace exchange {
namespace {

using data::Quoted;

// Words the reason for a number the caller has already rejected; it does not test the range
// itself. The order of tests matters: with highest 70, an empty text gives "no number", "7a" is
// not a whole number, and "71" falls through to "71 is outside 1..70".
std::string NumberProblem(std::string_view text, int highest) {
  if (text.empty()) return "no number";
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Quoted(text) + " is not a whole number";
  }
  return std::string(text) + " is outside 1.." + std::to_string(highest);
}

// The count takes in bonus numbers too, so the game's two parts are spelled out: 20 found for a
// game of 20 and 1 reads "holds 20 numbers, a draw has 20 and 1 bonus number".
std::string CountProblem(std::size_t count, const data::Game& game) {
  std::string has = std::to_string(game.drawn);
  if (game.bonus > 0) {
    has += " and " + std::to_string(game.bonus) +
           (game.bonus == 1 ? " bonus number" : " bonus numbers");
  }
  return "holds " + std::to_string(count) + (count == 1 ? " number" : " numbers") +
         ", a draw has " + has;
}

}  // namespace

std::ptrdiff_t DrawRowReader::ShiftOfNumbers(const CsvRecord& record) const {
  // A row longer or shorter than the usual one, whose numbers run on past the last number
  // column or stop before it, holds a number too many or too few (a draw of 21 or 19): never a
  // draw and the other columns shifted.
  const auto size = static_cast<std::ptrdiff_t>(record.fields.size());
  const std::ptrdiff_t shift = size - layout_.usual_field_count;
  const std::ptrdiff_t last = layout_.last_number_column;
  // The columns looked at may hold drawn or bonus numbers, so the wider of the two ranges decides
  // what passes for a number.
  const int highest = std::max(layout_.game.pool, layout_.game.BonusHighest());
  const auto is_number = [&record, highest](std::ptrdiff_t at) {
    const std::optional<int> number = ShortNumber(record.fields[static_cast<std::size_t>(at)]);
    return number && *number >= 1 && *number <= highest;
  };
  // With numbers in fields 1 to 20 and a text in field 21, the usual row has 22 fields. A row of
  // 23 has shift 1: a number in field 21 gives 1, so 21 numbers are counted; a text there gives 0,
  // and the extra field is ignored.
  if (shift > 0 && last + shift < size) {
    for (std::ptrdiff_t at = last + 1; at <= last + shift; ++at) {
      if (!is_number(at)) return 0;
    }
    return shift;
  }
  // In the same layout a row of 21 fields has shift -1. If field 20 holds the text and field 19 a
  // number, a number is lacking; if field 20 is still a number, only a later column is. The bounds
  // come first because is_number indexes the record unchecked.
  if (shift < 0 && last < size && last + shift >= layout_.first_number_column && !is_number(last) &&
      is_number(last + shift)) {
    return shift;
  }
  return 0;
}

void DrawRowReader::ReadDay(const CsvRecord& record, RowReading& reading) const {
  const auto column = static_cast<std::size_t>(layout_.date_column);
  const int named = layout_.date_column + 1;
  if (column >= record.fields.size() || record.fields[column].empty()) {
    reading.problems.push_back({named, "no date"});
    return;
  }
  const std::string& text = record.fields[column];
  std::string problem;
  const std::optional<data::CalendarDate> date =
      ReadDate(text, layout_.date_form, &problem, layout_.latest_year);
  if (!date) {
    reading.problems.push_back({named, problem});
    return;
  }
  // Set before the calendar check, so it is known even for a date outside the calendar.
  reading.short_year = ShapeOfDate(text).short_year;
  const int offset = *OffsetOfDate(*date);
  if (offset < data::DrawStore::kFirstDay) {
    reading.problems.push_back({named, Quoted(text) + " is before the first day of the calendar, " +
                                           data::PlainDateText(data::DrawStore::kFirstDay)});
  } else if (offset > data::DrawStore::kLastDay) {
    reading.problems.push_back({named, Quoted(text) + " is after the last day of the calendar, " +
                                           data::PlainDateText(data::DrawStore::kLastDay)});
  } else {
    reading.day_offset = offset;
  }
}

void DrawRowReader::ReadNumbers(const CsvRecord& record, RowReading& reading) const {
  // The texts are views into the record's fields, so they are valid only as long as the record is.
  std::vector<NumberText> texts;
  const data::Game& game = layout_.game;
  const auto of_draw = static_cast<std::size_t>(layout_.numbers_of_draw());
  texts.reserve(of_draw + 1);
  const auto first = static_cast<std::size_t>(layout_.first_number_column);
  if (layout_.numbers_in_one_field()) {
    if (first < record.fields.size()) {
      for (std::string_view part : SplitNumberList(record.fields[first])) {
        texts.push_back({part, layout_.first_number_column + 1});
      }
    }
  } else {
    // When the numbers end the usual row, a longer row holds more numbers, not other columns.
    const bool numbers_end_the_row = layout_.last_number_column + 1 == layout_.usual_field_count;
    const std::size_t end =
        numbers_end_the_row
            ? record.fields.size()
            : std::min(record.fields.size(), static_cast<std::size_t>(layout_.last_number_column +
                                                                      1 + ShiftOfNumbers(record)));
    for (std::size_t i = first; i < end; ++i) {
      // Empty fields after the last number column, as trailing delimiters leave, are not counted.
      // An empty field among the number columns still is, and is later reported as "no number" in
      // its own column.
      if (numbers_end_the_row && i > static_cast<std::size_t>(layout_.last_number_column) &&
          record.fields[i].empty()) {
        continue;
      }
      texts.push_back({record.fields[i], static_cast<int>(i) + 1});
    }
  }
  // Drawn and bonus numbers are told apart by position alone, so a wrong count ends the reading
  // here. Column 0 blames the whole row when the numbers have columns of their own.
  if (texts.size() != of_draw) {
    const int column = layout_.numbers_in_one_field() ? layout_.first_number_column + 1 : 0;
    reading.problems.push_back({column, CountProblem(texts.size(), game)});
    return;
  }
  const auto drawn = static_cast<std::size_t>(game.drawn);
  // Indexed by number, it holds the column where that number was first seen. Columns count from 1,
  // so 0 means not seen; the range check must come before the lookup.
  data::ByNumber<int> column_of{};
  for (std::size_t i = 0; i < drawn; ++i) {
    const std::optional<int> number = ShortNumber(texts[i].text);
    if (!number || *number < 1 || *number > game.pool) {
      reading.problems.push_back({texts[i].column, NumberProblem(texts[i].text, game.pool)});
      continue;
    }
    int& seen = column_of[static_cast<std::size_t>(*number)];
    if (seen != 0) {
      const std::string where = layout_.numbers_in_one_field()
                                    ? std::string("twice")
                                    : "twice, also in column " + std::to_string(seen);
      reading.problems.push_back({texts[i].column, std::to_string(*number) + " is drawn " + where});
      continue;
    }
    seen = texts[i].column;
    reading.draw[i] = static_cast<std::uint8_t>(*number);
  }
  // Sorts just the game's own count of entries, leaving any after them in place. Rejected numbers
  // stay 0 and move to the front, in a reading that already has problems.
  std::sort(reading.draw.begin(), reading.draw.begin() + game.drawn);
  ReadBonus(std::span(texts).subspan(drawn), column_of, reading);
}

void DrawRowReader::ReadBonus(std::span<const NumberText> texts, const data::ByNumber<int>& drawn,
                              RowReading& reading) const {
  const data::Game& game = layout_.game;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<int> number = ShortNumber(texts[i].text);
    if (!number || *number < 1 || *number > game.BonusHighest()) {
      reading.problems.push_back(
          {texts[i].column, "bonus " + NumberProblem(texts[i].text, game.BonusHighest())});
      continue;
    }
    // If the first bonus number was rejected, its entry is still 0 and matches nothing, since
    // numbers here are at least 1.
    const bool twice = i > 0 && reading.bonus[0] == *number;
    // A bonus number may repeat a drawn one when it comes from a pool of its own; the drawn
    // numbers are looked up only for a shared pool.
    if (twice || (game.BonusFromSamePool() && drawn[static_cast<std::size_t>(*number)] != 0)) {
      reading.problems.push_back(
          {texts[i].column, "the bonus number " + std::to_string(*number) + " is drawn twice"});
      continue;
    }
    reading.bonus[i] = static_cast<std::uint8_t>(*number);
  }
}

RowReading DrawRowReader::Read(const CsvRecord& record) const {
  RowReading reading;
  // A bad date does not stop the numbers from being read, so one pass reports the problems of
  // both, the date's first.
  ReadDay(record, reading);
  ReadNumbers(record, reading);
  return reading;
}

}  // namespace exchange
