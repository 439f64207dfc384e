#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace analyses {

// The dot-matrix digits of the random numbers generator: 7 rows of 3 cells.
inline constexpr int kDigitRows = 7;
inline constexpr int kDigitColumns = 3;

// Row patterns, cell 0 leftmost: 0 ..X, 1 .X., 2 .XX, 3 X.., 4 X.X, 5 XX., 6 XXX.
inline constexpr std::array<std::array<bool, 3>, 7> kDigitRowPatterns = {{
    {false, false, true},
    {false, true, false},
    {false, true, true},
    {true, false, false},
    {true, false, true},
    {true, true, false},
    {true, true, true},
}};

// For each digit 0..9, its seven row patterns from top to bottom.
inline constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigitRowsOf = {{
    {6, 4, 4, 4, 4, 4, 6},
    {1, 1, 1, 1, 1, 1, 1},
    {6, 4, 0, 1, 3, 3, 6},
    {6, 4, 0, 2, 0, 4, 6},
    {3, 4, 4, 6, 0, 0, 0},
    {6, 3, 3, 6, 0, 4, 6},
    {6, 4, 3, 3, 6, 4, 6},
    {6, 0, 0, 1, 1, 3, 3},
    {6, 4, 6, 1, 6, 4, 6},
    {6, 4, 6, 0, 0, 4, 6},
}};

// One lit cell of a digit, row 0..6 from the top and column 0..2 from the left.
struct DigitCell {
  int row = 0;
  int column = 0;

  friend constexpr bool operator==(const DigitCell&, const DigitCell&) = default;
};

// The lit cells of digit 0..9, row by row and left to right; none for any other value.
std::vector<DigitCell> LitCells(int digit);

}  // namespace analyses
