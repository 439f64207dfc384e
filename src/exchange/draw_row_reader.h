#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw.h"
#include "exchange/csv_reader.h"
#include "exchange/draw_file_layout.h"

namespace exchange {

// One problem of a row; column from 1, or 0 for the row as a whole.
struct RowProblem {
  int column = 0;
  std::string what;
};

// One number of a row as written, with the column it stands in.
struct NumberText {
  std::string_view text;
  int column = 0;  // from 1
};

// A row read as a draw: its day, its game's numbers ascending and its bonus numbers in the order
// drawn, or every problem found in it.
struct RowReading {
  int day_offset = 0;
  data::Draw draw{};
  data::Bonus bonus{};
  bool short_year = false;  // the date gave its year by two digits
  std::vector<RowProblem> problems;
};

// Reads the rows of a file laid out as `layout` says: the date in its form and inside the
// calendar, the game's count of distinct numbers of its pool in any order (20 of 1..70 for the
// built-in game), then its bonus numbers.
class DrawRowReader {
 public:
  explicit DrawRowReader(const DrawFileLayout& layout) : layout_(layout) {}

  RowReading Read(const CsvRecord& record) const;

 private:
  void ReadDay(const CsvRecord& record, RowReading& reading) const;
  void ReadNumbers(const CsvRecord& record, RowReading& reading) const;
  // The bonus numbers after the draw's, given the columns of the draw's numbers.
  void ReadBonus(std::span<const NumberText> texts, const data::ByNumber<int>& drawn,
                 RowReading& reading) const;
  // How many numbers a row longer or shorter than usual holds past the last number column, or
  // lacks before it (negative).
  std::ptrdiff_t ShiftOfNumbers(const CsvRecord& record) const;

  DrawFileLayout layout_;
};

}  // namespace exchange
