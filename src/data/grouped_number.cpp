/*
 * Copies any minus sign first, then adds the digits one at a time with commas between them.
 */
#include "data/grouped_number.h"

namespace data {

std::string GroupedNumber(long long value) {
  const std::string digits = std::to_string(value);
  const std::size_t first_digit = value < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, first_digit);
  for (std::size_t i = first_digit; i < digits.size(); ++i) {
    // For -1200 the comma falls at i = 2, where three digits remain; the first digit never gets
    // one before it.
    if (i > first_digit && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace data
