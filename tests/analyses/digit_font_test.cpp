/*
 * Renders the lit cells of each digit from 0 to 9 as text and compares them with drawn shapes,
 * then checks that 10 has none.
 */
#include "analyses/digit_font.h"

#include <gtest/gtest.h>

#include <string>

namespace analyses {
namespace {

TEST(DigitFontTest, LitCellsDrawTheDigits) {
  const char* const kShapes[] = {
      "XXX X.X X.X X.X X.X X.X XXX", ".X. .X. .X. .X. .X. .X. .X.", "XXX X.X ..X .X. X.. X.. XXX",
      "XXX X.X ..X .XX ..X X.X XXX", "X.. X.X X.X XXX ..X ..X ..X", "XXX X.. X.. XXX ..X X.X XXX",
      "XXX X.X X.. X.. XXX X.X XXX", "XXX ..X ..X .X. .X. X.. X..", "XXX X.X XXX .X. XXX X.X XXX",
      "XXX X.X XXX ..X ..X X.X XXX",
  };
  for (int digit = 0; digit <= 9; ++digit) {
    std::string shape = "... ... ... ... ... ... ...";
    for (const DigitCell& cell : LitCells(digit)) {
      // A row takes four characters, three cells and a space, so row 2, column 1 lands at index 9.
      shape[static_cast<std::size_t>(cell.row * 4 + cell.column)] = 'X';
    }
    EXPECT_EQ(shape, kShapes[digit]) << digit;
  }
  EXPECT_TRUE(LitCells(10).empty());
}

}  // namespace
}  // namespace analyses
