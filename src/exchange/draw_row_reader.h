#pragma once

#include <cstddef>
#include <optional>
#include <string>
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

// A row read as a draw: its day and its 20 numbers ascending, or every problem found in it.
struct RowReading {
  int day_offset = 0;
  data::Draw draw{};
  bool short_year = false;  // the date gave its year by two digits
  std::vector<RowProblem> problems;
};

// Reads the rows of a file laid out as `layout` says: the date in its form and inside the
// calendar, 20 distinct numbers 1..70 in any order.
class DrawRowReader {
 public:
  explicit DrawRowReader(const DrawFileLayout& layout) : layout_(layout) {}

  RowReading Read(const CsvRecord& record) const;

 private:
  void ReadDay(const CsvRecord& record, RowReading& reading) const;
  void ReadNumbers(const CsvRecord& record, RowReading& reading) const;
  // How many numbers a row longer or shorter than usual holds past the last number column, or
  // lacks before it (negative).
  std::ptrdiff_t ShiftOfNumbers(const CsvRecord& record) const;

  DrawFileLayout layout_;
};

}  // namespace exchange
