#pragma once

#include <filesystem>
#include <vector>

#include "data/draw.h"
#include "exchange/draw_file_layout.h"
#include "exchange/import_errors.h"

namespace exchange {

// A file's draw for one day, with the line it came from.
struct FileDraw {
  int day_offset = 0;
  data::Draw draw{};
  int line = 0;
};

struct DrawFileContents {
  std::vector<FileDraw> draws;  // one a day, by day
  int rows = 0;                 // rows of draws in the file
  int repeated_rows = 0;        // rows that repeat a day of the file with the same numbers
  bool header = false;          // the first line named the columns and was skipped
};

// Files above this size are refused before anything is read: no history of this lottery comes
// near it.
inline constexpr std::size_t kMaxDrawFileBytes = std::size_t{64} << 20;

// Reads a CSV file of draws: finds the delimiter (named by a first line "sep=X" when there is
// one, as spreadsheets write it), a header line, the date and number columns and
// the date form (each unless `choices` settles it), then reads every row. All or nothing: on any
// problem returns false with every error in `errors`; two rows for one day with other numbers
// are an error too.
bool ReadDrawFile(const std::filesystem::path& file, const LayoutChoices& choices,
                  DrawFileContents* contents, ImportErrors* errors);

}  // namespace exchange
