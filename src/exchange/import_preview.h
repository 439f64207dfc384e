#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/draw_file_layout.h"
#include "exchange/draw_import.h"

namespace exchange {

// What a column of a file holds for the import.
enum class ColumnRole { kDay, kNumber, kLeftOut };

// The file's first rows as the preview shows them, split into fields.
struct PreviewTable {
  char delimiter = ',';
  std::vector<std::string> names;              // the line of column names, when there is one
  std::vector<std::vector<std::string>> rows;  // the first rows of draws
  int columns = 0;                             // the most fields of a row shown

  // Column `column` of a row, "" where the row is shorter.
  const std::string& Cell(const std::vector<std::string>& row, int column) const;
};

// The rows a preview shows.
inline constexpr int kPreviewRows = 8;

// The role each of `columns` columns has: the layout's where the file was read, else the user's
// choices (the rest left out).
std::vector<ColumnRole> RolesOf(const std::optional<DrawFileLayout>& layout,
                                const LayoutChoices& choices, int columns);

// The dry run of an import with the user's choices, and the first rows of the file split the way
// it read them (or, where it did not read, by the delimiter chosen or most likely).
struct ImportPreview {
  ImportResult dry_run;
  PreviewTable table;
  std::vector<ColumnRole> roles;
  std::optional<DateForm> date_form;  // the form its dates were read in
  int numbers_of_draw = 20;           // the fields a row holds for one draw

  // Whether the preview has something to show: a file that reads, or one whose table was not
  // found (it needs a choice). Bad rows in a table that was found, an empty or a binary file are
  // refused as they stand.
  bool Shown() const {
    return dry_run.ok || (!dry_run.layout && !table.rows.empty() && table.columns > 1);
  }
};

// `request` names the file (and its bytes, where they were read already), the store and the
// choices; it is run as a dry run that asks about days that differ.
ImportPreview PreviewImport(ImportRequest request);

// The first kPreviewRows rows of `bytes` from line `rows_from_line` on (comments and empty lines
// left out), their names from line `names_line` (0: none; -1: the first line when it looks like
// names, not values), split by `delimiter`.
PreviewTable PreviewTableOf(std::string_view bytes, char delimiter, int names_line,
                            int rows_from_line);

// The choices with column `column` (from 0) toggled in or out of the draw's numbers, which
// stand side by side: a column past them joins them (the columns between too), one at their end
// leaves, and one among them ends them before it. With none left the reader finds them again.
LayoutChoices ToggleNumberColumn(LayoutChoices choices, const std::vector<ColumnRole>& roles,
                                 int column);

// The delimiter the file most likely uses: the one of ',', ';' and tab that splits its first
// lines into the most fields.
char LikelyDelimiter(std::string_view bytes);

}  // namespace exchange
