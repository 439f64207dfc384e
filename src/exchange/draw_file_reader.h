#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/today.h"
#include "exchange/draw_file_layout.h"
#include "exchange/import_errors.h"

namespace exchange {

// A file's draw for one day, with the line it came from.
struct FileDraw {
  int day_offset = 0;
  data::Draw draw{};
  int line = 0;
  data::Bonus bonus{};  // the game's bonus numbers, in the order drawn
};

struct DrawFileContents {
  std::vector<FileDraw> draws;  // one a day, by day
  int rows = 0;                 // rows of draws in the file
  int repeated_rows = 0;        // rows that repeat a day of the file with the same numbers
  bool header = false;          // a line named the columns and was skipped
  int lines_skipped = 0;        // lines before the header or the rows: a title, comments
  DrawFileLayout layout;        // how the file was read
  bool layout_found = false;    // the delimiter and columns were found, whatever the rows hold
  // The years that dates of two-digit years were read as, first and last; 0 without such dates.
  int first_short_year = 0;
  int last_short_year = 0;
};

// Files above this size are refused before anything is read: no history of this lottery comes
// near it.
inline constexpr std::size_t kMaxDrawFileBytes = std::size_t{64} << 20;

// Reads a CSV file of draws: finds the delimiter (named by a first line "sep=X" when there is
// one, as spreadsheets write it), a header line, the date and number columns and
// the date form (each unless `choices` settles it), then reads every row. All or nothing: on any
// problem returns false with every error in `errors`; two rows for one day with other numbers
// are an error too.
// `today` decides what two-digit years name: the latest year ending in them that is not after
// next year.
bool ReadDrawFile(const std::filesystem::path& file, const LayoutChoices& choices,
                  DrawFileContents* contents, ImportErrors* errors,
                  int today = data::TodayOffset());

// The same reading of a file's bytes, from wherever they came.
bool ReadDrawBytes(std::string bytes, const LayoutChoices& choices, int today,
                   DrawFileContents* contents, ImportErrors* errors);

// The whole file, or nothing with why not in `why` ("is a folder, not a file"); a file larger
// than kMaxDrawFileBytes is refused before it is read.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::string* why);

// The first line "sep=X" of a file, which spreadsheets write to name the delimiter X, taken out
// of `bytes` (its line break kept, so that lines keep their numbers). X, or nothing.
std::optional<char> TakeSeparatorLine(std::string* bytes);

}  // namespace exchange
