#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace history_generator {

// One period's row of the regression screen for a 0/1 series (1 = the number was drawn),
// computed the way the screen computes it, with the texts unpadded.
struct RegressionRow {
  std::string factor;
  std::string correlation;    // "--.---" when undefined
  std::string determination;  // "--.---" when undefined
  std::string frequency;
  int line_left_y = 0;
  // True when a printed or truncated value lies so close to a rounding boundary that another
  // order of the same arithmetic could print it differently.
  bool fragile = false;
};

// `period` is 1..5; it sets the baseline of the line.
RegressionRow ComputeRegressionRow(std::span<const std::uint8_t> flags, int period);

}  // namespace history_generator
