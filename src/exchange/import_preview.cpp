/*
 * Shows how an import would read a file before anything is stored. PreviewImport runs ImportDraws
 * as a dry run, then splits the first rows of the same bytes by the layout that run found, or by
 * the user's choices and a guess where it found none. RolesOf marks the columns of that table, and
 * ToggleNumberColumn turns those marks and a picked column into new choices for the next preview.
 * Columns count from 0 here but from 1 in LayoutChoices, so each crossing shifts by one.
 */
#include "exchange/import_preview.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "exchange/csv_reader.h"
#include "exchange/draw_file_reader.h"

namespace exchange {
namespace {

// The order settles ties in LikelyDelimiter: the earlier one wins, and the comma stands when no
// line has been counted.
constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
// The preview reads the file's start in pieces of this size, until it has its rows.
constexpr std::size_t kPiece = 16 << 10;
// The lines LikelyDelimiter looks at.
constexpr int kLinesLooked = 12;

bool IsCommentOrBlank(const CsvRecord& record) {
  if (!record.fields.empty() && !record.fields[0].empty() && record.fields[0][0] == '#') {
    return true;
  }
  return std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

// A line of column names holds no field that reads as a value of a row: a whole number, or
// digits apart by a date's or a list's separator.
bool LooksLikeNames(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!field.empty() && std::all_of(field.begin(), field.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; }))
      return false;
    // The bounds give each character tried a neighbour on both sides. "1995-11-05" is a value
    // because of the "5-1" in it, while "Ball-1" still passes as a name.
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
      if (std::isdigit(static_cast<unsigned char>(field[i - 1])) &&
          std::string_view("/.-").find(field[i]) != std::string_view::npos &&
          std::isdigit(static_cast<unsigned char>(field[i + 1]))) {
        return false;
      }
    }
  }
  return true;
}

// Choices 3 to 22 cover columns 2 to 21 here. With either end not chosen, no column is in range.
bool InRange(const std::optional<int>& first, const std::optional<int>& last, int column) {
  return first && last && column >= *first - 1 && column <= *last - 1;
}

}  // namespace

const std::string& PreviewTable::Cell(const std::vector<std::string>& row, int column) const {
  // The result is a reference, so the empty text must outlive the call.
  static const std::string kNone;
  return column >= 0 && column < static_cast<int>(row.size())
             ? row[static_cast<std::size_t>(column)]
             : kNone;
}

std::vector<ColumnRole> RolesOf(const std::optional<DrawFileLayout>& layout,
                                const LayoutChoices& choices, int columns) {
  std::vector<ColumnRole> roles(static_cast<std::size_t>(std::max(columns, 0)),
                                ColumnRole::kLeftOut);
  for (int column = 0; column < columns; ++column) {
    ColumnRole& role = roles[static_cast<std::size_t>(column)];
    // Once a layout was found it alone decides; the choices are not consulted.
    if (layout) {
      if (column == layout->date_column) role = ColumnRole::kDay;
      if (layout->IsNumberColumn(column)) role = ColumnRole::kNumber;
    } else {
      if (InRange(choices.first_number_column, choices.last_number_column, column)) {
        role = ColumnRole::kNumber;
      }
      if (choices.date_column && column == *choices.date_column - 1) role = ColumnRole::kDay;
    }
  }
  return roles;
}

LayoutChoices ToggleNumberColumn(LayoutChoices choices, const std::vector<ColumnRole>& roles,
                                 int column) {
  int first = -1;
  int last = -1;
  for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
    if (roles[static_cast<std::size_t>(i)] != ColumnRole::kNumber) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) {
    first = last = column;
  } else if (column < first || column > last) {
    first = std::min(first, column);
    // With numbers in columns 2 to 5, picking 7 gives 2 to 7, picking 2 gives 3 to 5, and picking
    // 4 gives 2 to 3. The first column is tested before the general case, which would otherwise
    // end the range before its start and drop all of it.
    last = std::max(last, column);
  } else if (column == first) {
    ++first;
  } else {
    last = column - 1;
  }
  // The only number column was picked, so both ends are cleared together.
  if (first > last) {
    choices.first_number_column.reset();
    choices.last_number_column.reset();
  } else {
    choices.first_number_column = first + 1;
    choices.last_number_column = last + 1;
  }
  return choices;
}

char LikelyDelimiter(std::string_view bytes) {
  char best = kDelimiters[0];
  int best_fields = 0;
  for (const char delimiter : kDelimiters) {
    int fields = 0;
    int lines = 0;
    CsvReader reader(delimiter, [&](const CsvRecord& record) {
      if (lines >= kLinesLooked || IsCommentOrBlank(record)) return;
      ++lines;
      fields += record.field_count;
    });
    // Only the first piece is split, once for each delimiter, so the cost stays the same for a
    // large file.
    reader.Feed(bytes.substr(0, kPiece));
    reader.Finish();
    // A file of "1;2;3" lines has one field a line under the comma and three under the semicolon,
    // which therefore wins.
    if (fields > best_fields) {
      best = delimiter;
      best_fields = fields;
    }
  }
  return best;
}

PreviewTable PreviewTableOf(std::string_view bytes, char delimiter, int names_line,
                            int rows_from_line) {
  PreviewTable table;
  table.delimiter = delimiter;
  CsvReader reader(delimiter, [&](const CsvRecord& record) {
    if (static_cast<int>(table.rows.size()) >= kPreviewRows) return;
    // A guess is made only before any names or rows are held, so a later line of text cannot
    // become the names.
    const bool guessed = names_line < 0 && table.names.empty() && table.rows.empty() &&
                         !IsCommentOrBlank(record) && LooksLikeNames(record);
    if ((names_line > 0 && record.line == names_line) || guessed) {
      table.names = record.fields;
      table.columns = std::max(table.columns, static_cast<int>(record.fields.size()));
      return;
    }
    if (record.line < rows_from_line || IsCommentOrBlank(record)) return;
    table.rows.push_back(record.fields);
    table.columns = std::max(table.columns, static_cast<int>(record.fields.size()));
  });
  // Stops feeding once the rows are there. One piece can hold many more records than that, which
  // is why the callback checks the limit too.
  for (std::size_t at = 0; at < bytes.size() && static_cast<int>(table.rows.size()) < kPreviewRows;
       at += kPiece) {
    if (!reader.Feed(bytes.substr(at, kPiece))) break;
  }
  reader.Finish();
  return table;
}

ImportPreview PreviewImport(ImportRequest request) {
  request.dry_run = true;
  request.differing = DifferingDays::kAsk;
  std::string why;
  if (!request.bytes) {
    request.bytes = ReadBoundedFile(request.file, &why);
    // An unreadable file goes on as an empty one, so that the bytes can be dereferenced below.
    if (!request.bytes) request.bytes = std::string();
  }
  ImportPreview preview;
  preview.dry_run = ImportDraws(request);
  // A copy, because TakeSeparatorLine may change the text it is given.
  std::string bytes = *request.bytes;
  const std::optional<char> named = TakeSeparatorLine(&bytes);
  const std::optional<DrawFileLayout>& layout = preview.dry_run.layout;
  if (layout) {
    preview.table =
        PreviewTableOf(bytes, layout->delimiter, layout->header ? layout->rows_from_line - 1 : 0,
                       layout->rows_from_line);
    preview.date_form = layout->date_form;
  } else {
    // The user's choice comes first, then the delimiter the file itself names, then the guess.
    const char delimiter = request.choices.delimiter ? *request.choices.delimiter
                           : named                   ? *named
                                                     : LikelyDelimiter(bytes);
    preview.table = PreviewTableOf(bytes, delimiter, -1, 0);
    preview.date_form = request.choices.date_form;
  }
  preview.roles = RolesOf(layout, request.choices, preview.table.columns);
  preview.numbers_of_draw =
      layout ? layout->numbers_of_draw() : request.choices.game.drawn + request.choices.game.bonus;
  return preview;
}

}  // namespace exchange
