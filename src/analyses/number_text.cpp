/*
 * Pads a number's decimal text on the left; 42 at width 4 gains two spaces.
 */
#include "analyses/number_text.h"

namespace analyses {

std::string RightAligned(int value, int width) {
  std::string digits = std::to_string(value);
  // Returning here also keeps the unsigned subtraction below from wrapping.
  if (static_cast<int>(digits.size()) >= width) return digits;
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

}  // namespace analyses
