#include "exchange/draw_row_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "data/iso_date.h"
#include "exchange/number_field.h"

namespace exchange {
namespace {

// One number of the row as written, with the column it stands in.
struct NumberText {
  std::string_view text;
  int column = 0;  // from 1
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NumberProblem(std::string_view text) {
  if (text.empty()) return "no number";
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Quoted(text) + " is not a whole number";
  }
  return std::string(text) + " is outside 1..70";
}

std::string CountProblem(std::size_t count) {
  return "holds " + std::to_string(count) + (count == 1 ? " number" : " numbers") +
         ", a draw has 20";
}

}  // namespace

std::ptrdiff_t DrawRowReader::ShiftOfNumbers(const CsvRecord& record) const {
  // A row longer or shorter than the usual one, whose numbers run on past the last number
  // column or stop before it, holds a number too many or too few (a draw of 21 or 19): never a
  // draw and the other columns shifted.
  const auto size = static_cast<std::ptrdiff_t>(record.fields.size());
  const std::ptrdiff_t shift = size - layout_.usual_field_count;
  const std::ptrdiff_t last = layout_.last_number_column;
  const auto is_number = [&record](std::ptrdiff_t at) {
    const std::optional<int> number = ShortNumber(record.fields[static_cast<std::size_t>(at)]);
    return number && *number >= 1 && *number <= data::kHighestNumber;
  };
  if (shift > 0 && last + shift < size) {
    for (std::ptrdiff_t at = last + 1; at <= last + shift; ++at) {
      if (!is_number(at)) return 0;
    }
    return shift;
  }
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
  std::vector<NumberText> texts;
  texts.reserve(data::kNumbersPerDraw + 1);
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
      if (numbers_end_the_row && i > static_cast<std::size_t>(layout_.last_number_column) &&
          record.fields[i].empty()) {
        continue;
      }
      texts.push_back({record.fields[i], static_cast<int>(i) + 1});
    }
  }
  if (texts.size() != static_cast<std::size_t>(data::kNumbersPerDraw)) {
    const int column = layout_.numbers_in_one_field() ? layout_.first_number_column + 1 : 0;
    reading.problems.push_back({column, CountProblem(texts.size())});
    return;
  }
  std::array<int, data::kHighestNumber + 1> column_of{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<int> number = ShortNumber(texts[i].text);
    if (!number || *number < 1 || *number > data::kHighestNumber) {
      reading.problems.push_back({texts[i].column, NumberProblem(texts[i].text)});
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
  std::sort(reading.draw.begin(), reading.draw.end());
}

RowReading DrawRowReader::Read(const CsvRecord& record) const {
  RowReading reading;
  ReadDay(record, reading);
  ReadNumbers(record, reading);
  return reading;
}

}  // namespace exchange
