#include "exchange/column_survey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "data/draw.h"
#include "exchange/number_field.h"

namespace exchange {
namespace {

constexpr int kMaxExampleCharacters = 80;
// How many records before the first row of draws may be a title, comments and the header.
constexpr std::size_t kMaxLeadingRecords = 30;
// Header words of a column that is no number of the draw however its values look.
constexpr std::array<std::string_view, 4> kApartWords = {"bonus", "extra", "additional", "special"};

bool NamesApartColumn(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kApartWords.begin(), kApartWords.end(), [&lower](std::string_view word) {
    return lower.find(word) != std::string::npos;
  });
}

// A comment line: "# my results", not a header cell "#" naming a column of draw numbers.
bool IsComment(const CsvRecord& record) {
  return !record.fields.empty() && record.fields[0].size() > 1 && record.fields[0][0] == '#';
}

bool IsBlank(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

// Columns count from 0 in the code and from 1 in messages, so {0, 2, 4} gives "1, 3 and 5".
std::string ColumnsText(const std::vector<int>& columns) {
  std::string text;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) text += i + 1 == columns.size() ? " and " : ", ";
    text += std::to_string(columns[i] + 1);
  }
  return text;
}

// The largest number a field of a draw of `game` may hold: its pool's, or its bonus pool's.
int HighestOf(const data::Game& game) { return std::max(game.pool, game.BonusHighest()); }

// A header names its columns in words, or numbers them beside a word such as "Date"; a row that
// reads as a draw (the game's numbers, 20 of 1..70 for the built-in game, in fields of their own
// or in one, beside another field with a digit where the date stands) is never one, however its
// date is written.
bool ReadsAsDraw(const CsvRecord& record, const data::Game& game) {
  const int count = game.drawn + game.bonus;
  int numbers = 0;
  bool list = false;
  bool other_digit = false;
  for (const std::string& field : record.fields) {
    const std::optional<int> number = ShortNumber(field);
    if (number && *number >= 1 && *number <= HighestOf(game)) {
      ++numbers;
      continue;
    }
    const std::vector<std::string_view> parts = SplitNumberList(field);
    if (parts.size() == static_cast<std::size_t>(count) &&
        std::all_of(parts.begin(), parts.end(),
                    [](std::string_view part) { return ShortNumber(part).has_value(); })) {
      list = true;
      continue;
    }
    other_digit = other_digit || std::any_of(field.begin(), field.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
  }
  return (numbers >= count || list) && other_digit;
}

// Within a run of number columns longer than a draw, the one window of a draw's count whose
// last columns the header names as the bonus and whose others it does not ("Ball 1".."Ball 6",
// "Bonus Ball", then "Ball Set"); nothing when the header tells no such window apart.
std::optional<int> BonusNamedWindow(std::pair<int, int> run, const DrawFileLayout& layout) {
  const int of_draw = layout.numbers_of_draw();
  if (layout.game.bonus == 0 || !layout.header) return std::nullopt;
  std::optional<int> found;
  for (int first = run.first; first + of_draw - 1 <= run.second; ++first) {
    bool fits = true;
    for (int i = 0; i < of_draw && fits; ++i) {
      const bool bonus_place = i >= layout.game.drawn;
      fits = NamesApartColumn(layout.NameOf(first + i)) == bonus_place;
    }
    if (!fits) continue;
    if (found) return std::nullopt;
    found = first;
  }
  return found;
}

}  // namespace

std::string ColumnSurvey::JoinFields(const CsvRecord& record) const {
  std::string text;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    if (i > 0) text += delimiter_ == '\t' ? ' ' : delimiter_;
    text += record.fields[i];
  }
  if (text.size() > kMaxExampleCharacters) text = text.substr(0, kMaxExampleCharacters) + "...";
  return text;
}

void ColumnSurvey::CountField(Column& column, const std::string& field, const DateShape& shape,
                              const CsvRecord& record) {
  if (column.first_line == 0 && !field.empty()) {
    column.first_line = record.line;
    column.first_text = field.substr(0, kMaxExampleCharacters);
  }
  if (shape.kind != DateShape::Kind::kNone) {
    ++column.dates;
    ++column.shapes[static_cast<std::size_t>(shape.kind)];
    if (shape.kind == DateShape::Kind::kSlashes) {
      // 24/12/2026 can only be day first and 12/24/2026 only month first, while 05/06/2026 adds to
      // neither. ShapeOfDate checks no ranges, so 13/13/2026 counts as a date here and adds to
      // both.
      if (shape.first > 12) ++column.day_first_evidence;
      if (shape.second > 12) ++column.month_first_evidence;
      if (column.example_line == 0) {
        column.example_line = record.line;
        column.example_text = JoinFields(record);
      }
    }
    return;
  }
  if (ShortNumber(field)) {
    ++column.numbers;
    return;
  }
  const std::vector<std::string_view> parts = SplitNumberList(field);
  if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
        return ShortNumber(part).has_value();
      })) {
    ++column.number_lists;
  }
}

// Fills shapes_ for the record.
bool ColumnSurvey::IsDated(const CsvRecord& record) {
  shapes_.resize(record.fields.size());
  bool dated = false;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    shapes_[i] = ShapeOfDate(record.fields[i]);
    dated = dated || shapes_[i].kind != DateShape::Kind::kNone;
  }
  return dated;
}

void ColumnSurvey::Add(const CsvRecord& record) {
  if (IsBlank(record)) {
    ++blank_records_;
    return;
  }
  ++records_;
  if (!leading_settled_) {
    // A row of draws always holds a date or reads as a draw; what comes before the first one
    // waits until its number of fields is known.
    if (!IsDated(record) && !ReadsAsDraw(record, game_) && leading_.size() < kMaxLeadingRecords) {
      leading_.push_back(record);
      return;
    }
    SettleLeadingRecords(&record);
  }
  CountRow(record);
}

void ColumnSurvey::Finish() {
  if (!leading_settled_) SettleLeadingRecords(nullptr);
}

// Lines before the header that are no rows of the table (comments, and lines of fewer fields
// than the first row, such as a title) are skipped; the first other line is the header, and
// what follows it are rows, read as such and reported when bad. Without a first row to measure
// by, the first line that is no comment names the columns.
void ColumnSurvey::SettleLeadingRecords(const CsvRecord* first_row) {
  leading_settled_ = true;
  std::vector<CsvRecord> leading = std::move(leading_);
  leading_.clear();
  const int row_fields = first_row != nullptr ? first_row->field_count : 0;
  const auto skippable = [row_fields](const CsvRecord& r) {
    return IsComment(r) || (row_fields > 0 && r.field_count < row_fields);
  };
  auto header = std::find_if_not(leading.begin(), leading.end(), skippable);
  // Lines of fewer fields alone before the rows: the last of them names the columns.
  if (header == leading.end() && !leading.empty() && !IsComment(leading.back())) --header;
  if (header != leading.end()) {
    header_ = true;
    names_ = header->fields;
    table_line_ = header->line;
    rows_from_line_ = header->line + 1;
    for (auto row = header + 1; row != leading.end(); ++row) CountRow(*row);
    return;
  }
  const int first_line = first_row != nullptr ? first_row->line : 0;
  table_line_ = first_line;
  rows_from_line_ = first_line;
}

void ColumnSurvey::CountRow(const CsvRecord& record) {
  const bool dated = IsDated(record);
  ++data_rows_;
  if (dated) ++dated_rows_;
  ++field_counts_[record.field_count];
  if (columns_.size() < record.fields.size()) columns_.resize(record.fields.size());
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    CountField(columns_[i], record.fields[i], shapes_[i], record);
  }
}

std::optional<int> ColumnSurvey::FindDateColumn(const LayoutChoices& choices,
                                                std::string* problem) const {
  if (choices.date_column) return *choices.date_column - 1;
  std::vector<int> found;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const int column = static_cast<int>(i);
    // The two ends come as a pair: the last is read whenever the first is set, so a caller must
    // set both. Columns within them are never proposed as the date.
    const bool taken = choices.first_number_column && column >= *choices.first_number_column - 1 &&
                       column <= *choices.last_number_column - 1;
    if (!taken && Most(columns_[i].dates)) found.push_back(column);
  }
  if (found.size() == 1) return found[0];
  if (found.empty()) {
    *problem = "no column holds dates in most rows; the dates read are " + DateFormExamples() +
               "; give --date-column";
  } else {
    *problem = "columns " + ColumnsText(found) + " all hold dates; give --date-column";
  }
  return std::nullopt;
}

bool ColumnSurvey::FindNumberColumns(const LayoutChoices& choices, DrawFileLayout& layout,
                                     std::string* problem) const {
  if (choices.first_number_column) {
    layout.first_number_column = *choices.first_number_column - 1;
    layout.last_number_column = *choices.last_number_column - 1;
    const int count = layout.last_number_column - layout.first_number_column + 1;
    const int of_draw = layout.numbers_of_draw();
    if (count == 1 || count == of_draw) return true;
    const std::string all = std::to_string(of_draw);
    *problem = "--number-columns names " + std::to_string(count) + " columns; give the " + all +
               " columns of a draw, or the one column that holds all " + all;
    return false;
  }
  std::vector<int> lists;
  std::vector<int> numbers;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (static_cast<int>(i) == layout.date_column) continue;
    // A bonus number beside the draw's 20 is no number of the draw when the header says so,
    // unless the game has bonus numbers, which the file holds after the draw's.
    if (layout.game.bonus == 0 && NamesApartColumn(layout.NameOf(static_cast<int>(i)))) continue;
    if (Most(columns_[i].number_lists)) lists.push_back(static_cast<int>(i));
    if (Most(columns_[i].numbers)) numbers.push_back(static_cast<int>(i));
  }
  if (lists.size() == 1) {
    layout.first_number_column = layout.last_number_column = lists[0];
    return true;
  }
  if (lists.size() > 1) {
    *problem =
        "columns " + ColumnsText(lists) + " all hold lists of numbers; give --number-columns";
    return false;
  }
  // Runs of neighbouring columns of single numbers; the draw is the one run of its count.
  const int of_draw = layout.numbers_of_draw();
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0 && numbers[i] == numbers[i - 1] + 1) {
      runs.back().second = numbers[i];
    } else {
      runs.emplace_back(numbers[i], numbers[i]);
    }
  }
  std::erase_if(runs, [of_draw](const auto& run) { return run.second - run.first + 1 < of_draw; });
  if (runs.size() == 1 && runs[0].second - runs[0].first + 1 == of_draw) {
    layout.first_number_column = runs[0].first;
    layout.last_number_column = runs[0].second;
    return true;
  }
  if (runs.size() == 1) {
    if (const std::optional<int> first = BonusNamedWindow(runs[0], layout)) {
      layout.first_number_column = *first;
      layout.last_number_column = *first + of_draw - 1;
      return true;
    }
  }
  // A row of a date and 20 fields, as the program's export writes it, is a draw whatever its
  // fields hold: a bad number there is then reported with its value and line, even when it is
  // in the file's only row.
  const int date_and_draw = of_draw + 1;
  if (runs.empty() && lists.empty() && layout.usual_field_count == date_and_draw &&
      (layout.date_column == 0 || layout.date_column == of_draw)) {
    layout.first_number_column = layout.date_column == 0 ? 1 : 0;
    layout.last_number_column = layout.first_number_column + of_draw - 1;
    return true;
  }
  if (runs.empty()) {
    *problem = "no " + std::to_string(of_draw) +
               " neighbouring columns, and no one column, hold the numbers of a draw in most "
               "rows; give --number-columns";
  } else {
    *problem = "columns " + std::to_string(runs[0].first + 1) + " to " +
               std::to_string(runs[0].second + 1) +
               " all hold numbers; give --number-columns with the " + std::to_string(of_draw) +
               " of the draw, such as " + "--number-columns " + std::to_string(runs[0].first + 1) +
               "-" + std::to_string(runs[0].first + of_draw);
  }
  return false;
}

// A column that FindDateColumn picked by its counts exists and holds a date, so the first two
// refusals concern a column the user named.
std::optional<DateForm> ColumnSurvey::FindDateForm(int column, std::string* problem) const {
  if (column >= static_cast<int>(columns_.size())) {
    *problem = "the file has no column " + std::to_string(column + 1) + ": its rows have " +
               std::to_string(columns_.size()) + " columns at most";
    return std::nullopt;
  }
  const Column& counts = columns_[static_cast<std::size_t>(column)];
  if (counts.dates == 0) {
    *problem = "column " + std::to_string(column + 1) + " holds no date the import reads";
    if (counts.first_line > 0) {
      *problem +=
          ", such as \"" + counts.first_text + "\" on line " + std::to_string(counts.first_line);
    }
    *problem += "; the dates read are " + DateFormExamples();
    return std::nullopt;
  }
  // The index is the Kind that CountField counted under. max_element keeps the first of equals, so
  // a tie goes to the lower Kind.
  const auto most = std::max_element(counts.shapes.begin(), counts.shapes.end());
  switch (static_cast<DateShape::Kind>(most - counts.shapes.begin())) {
    case DateShape::Kind::kNone:
    case DateShape::Kind::kIso:
      return DateForm::kIso;
    case DateShape::Kind::kDots:
      return DateForm::kDayMonthYearDots;
    case DateShape::Kind::kText:
      return DateForm::kText;
    case DateShape::Kind::kMonthName:
      return DateForm::kDayMonthNameYear;
    case DateShape::Kind::kSlashes:
      break;
  }
  // One telling row decides for all the slashes; rows pointing both ways, or none pointing either
  // way, leave the question to the user.
  if (counts.day_first_evidence > 0 && counts.month_first_evidence == 0) {
    return DateForm::kDayMonthYear;
  }
  if (counts.month_first_evidence > 0 && counts.day_first_evidence == 0) {
    return DateForm::kMonthDayYear;
  }
  *problem = "the dates may be read month first or day first, as on line " +
             std::to_string(counts.example_line) + " (" + counts.example_text +
             "); give --date-format MM/DD/YYYY or --date-format DD/MM/YYYY";
  return std::nullopt;
}

std::optional<DrawFileLayout> ColumnSurvey::Resolve(const LayoutChoices& choices,
                                                    std::string* problem) const {
  if (records_ == 0) {
    *problem = blank_records_ == 0 ? "it holds no draws: it is empty"
                                   : "it holds no draws: its rows hold only empty fields";
    return std::nullopt;
  }
  if (data_rows_ == 0) {
    *problem = "it holds no draws, only a line of column names";
    return std::nullopt;
  }
  DrawFileLayout layout;
  layout.game = game_;
  layout.delimiter = delimiter_;
  layout.header = header_;
  if (header_) layout.names = names_;
  layout.rows_from_line = rows_from_line_;
  layout.lines_before_header = table_line_ > 0 ? table_line_ - 1 : 0;
  layout.usual_field_count =
      std::max_element(field_counts_.begin(), field_counts_.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  const std::optional<int> date_column = FindDateColumn(choices, problem);
  if (!date_column) return std::nullopt;
  layout.date_column = *date_column;
  if (!FindNumberColumns(choices, layout, problem)) return std::nullopt;
  if (choices.date_form) {
    layout.date_form = *choices.date_form;
  } else {
    const std::optional<DateForm> form = FindDateForm(layout.date_column, problem);
    if (!form) return std::nullopt;
    layout.date_form = *form;
  }
  return layout;
}

}  // namespace exchange
