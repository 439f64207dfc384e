/*
 * Cuts ticket text into lines, fields and words, and reads numbers that must fill their whole
 * text. The pieces are views into the caller's text, which must outlive them; only JoinFields
 * makes a new string. The two readers report failure by their result alone, so the value is to be
 * used only after true.
 */
#include "check/text_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace check {
namespace {

// A ticket's numbers stand apart as players write them, and as the import reads a draw's field.
constexpr char kWordBreaks[] = " \t,-";

}  // namespace

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A final line end adds no empty line, but blank lines inside are kept, so a caller can number
  // lines by counting them.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitFields(std::string_view text, char delimiter) {
  // There is at least one field, even for an empty text, so a caller may read the first unchecked;
  // "3 17;;5" gives "3 17", "" and "5".
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = text.find(delimiter);
    fields.push_back(Trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return fields;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t first = text.find_first_not_of(kWordBreaks, at);
    if (first == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(kWordBreaks, first), text.size());
    words.push_back(text.substr(first, end - first));
    at = end;
  }
  return words;
}

std::string JoinFields(const std::vector<std::string_view>& fields) {
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) joined += ',';
    joined += fields[i];
  }
  return joined;
}

bool ReadWhole(std::string_view text, int* value) {
  const char* end = text.data() + text.size();
  // Reaching the end is what refuses "12a", where the digits alone would read as 12.
  const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool ReadDecimal(std::string_view text, double* value) {
  // Plain digits, a sign and a point only: strtod alone would also take blanks, hexadecimal and
  // words such as "inf". The browser's library has no from_chars for doubles.
  if (text.empty() || text.find_first_not_of("+-.0123456789eE") != std::string_view::npos) {
    return false;
  }
  // A view need not end in a null, which strtod relies on to stop.
  const std::string copy(text);
  char* end = nullptr;
  *value = std::strtod(copy.c_str(), &end);
  // "1-2" passes the character test but stops after the 1, and "1e999" overflows to infinity; both
  // are refused here.
  return end == copy.c_str() + copy.size() && std::isfinite(*value);
}

}  // namespace check
