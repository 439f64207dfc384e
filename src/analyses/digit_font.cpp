/*
 * Looks up a digit's seven pattern indices and collects the cells those patterns light; a 1 uses
 * pattern 1 in every row, giving seven cells in column 1.
 */
#include "analyses/digit_font.h"

namespace analyses {

std::vector<DigitCell> LitCells(int digit) {
  std::vector<DigitCell> cells;
  if (digit < 0 || digit > 9) return cells;
  const auto& rows = kDigitRowsOf[static_cast<std::size_t>(digit)];
  for (int row = 0; row < kDigitRows; ++row) {
    const auto& pattern = kDigitRowPatterns[rows[static_cast<std::size_t>(row)]];
    for (int column = 0; column < kDigitColumns; ++column) {
      if (pattern[static_cast<std::size_t>(column)]) cells.push_back({row, column});
    }
  }
  return cells;
}

}  // namespace analyses
