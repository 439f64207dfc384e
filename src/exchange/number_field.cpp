/*
 * Cuts a field into its numbers and reads one number at a time. The parts are views into the
 * caller's text, which must outlive them.
 */
#include "exchange/number_field.h"

namespace exchange {

std::optional<int> ShortNumber(std::string_view text) {
  // Two digits at most keep the value within 0..99.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<std::string_view> SplitNumberList(std::string_view field) {
  const auto is_separator = [](char c) { return c == ' ' || c == ',' || c == '-' || c == '\t'; };
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at < field.size()) {
    // Separators are skipped one by one before a part begins, so "3, 15" gives two parts and no
    // empty one.
    if (is_separator(field[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < field.size() && !is_separator(field[end])) ++end;
    parts.push_back(field.substr(at, end - at));
    at = end;
  }
  return parts;
}

}  // namespace exchange
