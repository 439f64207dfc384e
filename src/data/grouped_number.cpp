/*
 * Puts commas into whole numbers, setting a minus sign aside first so it is not counted as a
 * digit.
 */
#include "data/grouped_number.h"

namespace data {

std::string GroupedNumber(long long value) {
  const std::string digits = std::to_string(value);
  if (value >= 0) return GroupedDigits(digits);
  return std::string(1, '-').append(GroupedDigits(std::string_view(digits).substr(1)));
}

std::string GroupedDigits(std::string_view digits) {
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 1234567, commas go in with 6 and 3 digits left.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace data
