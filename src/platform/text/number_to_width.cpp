/*
 * Pads numbers with leading spaces.
 */
#include "platform/text/number_to_width.h"

namespace platform {

std::string NumberToWidth(int value, int width) {
  std::string digits = std::to_string(value);
  // The signed comparison also catches a negative width before the cast below.
  if (static_cast<int>(digits.size()) >= width) return digits;
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

}  // namespace platform
