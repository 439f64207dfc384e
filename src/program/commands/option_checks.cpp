/*
 * Builds the validators that the commands attach to their options, and the helpers that take
 * accepted values apart. Most are a yes-or-no test wrapped by Checked, which supplies the "needs
 * ..." message; two of the tests also rewrite the value and so belong in a transform. UsageProblem
 * relies on that same wording to tidy the message the parser makes of it.
 */
#include "program/commands/option_checks.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace program {
namespace {

// Has to match how the parser joins an option's name to a message that starts with "needs".
constexpr char kNeeds[] = ": needs ";

// The number must fill the text: an empty text, "12x", " 5", "+5" and a value too large for the
// type are all refused.
bool ParseInt(std::string_view text, long long low, long long high, long long* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end && *value >= low && *value <= high;
}

// "WxH" of at least 640x480, each side at most 8192.
bool IsDesktopSize(std::string_view text) {
  constexpr long long kMaxSide = 8192;
  const std::size_t x = text.find('x');
  long long width = 0;
  long long height = 0;
  // Only the first x splits, so 800x600x2 fails because "600x2" is no number, and "640x" fails on
  // its empty height.
  return x != std::string_view::npos && ParseInt(text.substr(0, x), 640, kMaxSide, &width) &&
         ParseInt(text.substr(x + 1), 480, kMaxSide, &height);
}

// "A-B" with 1 <= A <= B, or "A" alone.
bool IsColumnRange(std::string_view text) {
  constexpr long long kMaxColumn = 10000;
  const std::size_t dash = text.find('-');
  long long first = 0;
  long long last = 0;
  // Without a dash the position is npos, and substr then takes the whole text as the one column.
  if (!ParseInt(text.substr(0, dash), 1, kMaxColumn, &first)) return false;
  // The first column is the lower bound of the last, so 5-5 passes and 5-3 does not.
  return dash == std::string_view::npos ||
         ParseInt(text.substr(dash + 1), first, kMaxColumn, &last);
}

// An empty result means accepted. The test gets the value by reference and may change it, but the
// change reaches the option only through transform, not check.
CLI::Validator Checked(std::function<bool(std::string&)> accepts, const std::string& needs) {
  return CLI::Validator(
      [accepts = std::move(accepts), needs](std::string& value) {
        return accepts(value) ? std::string() : "needs " + needs;
      },
      "");
}

}  // namespace

CLI::Validator WholeNumberIn(long long low, long long high, const std::string& needs) {
  return Checked(
      [low, high](std::string& value) {
        long long number = 0;
        return ParseInt(value, low, high, &number);
      },
      needs);
}

CLI::Validator NonEmptyName() {
  return Checked([](std::string& value) { return !value.empty(); }, "the name of a file");
}

CLI::Validator DesktopSize() {
  return Checked([](std::string& value) { return IsDesktopSize(value); },
                 "a size WxH of at least 640x480, such as 1024x768");
}

CLI::Validator ScaleOrAuto() {
  return Checked(
      [](std::string& value) {
        // Rewritten to "0" without going through the range test; a typed 0 is refused, as that
        // range starts at 1.
        if (value == "auto") {
          value = "0";
          return true;
        }
        long long scale = 0;
        return ParseInt(value, 1, 8, &scale);
      },
      "auto or a whole number from 1 to 8");
}

CLI::Validator ColumnRange() {
  return Checked([](std::string& value) { return IsColumnRange(value); },
                 "columns A-B from 1, such as 2-21, or one column A");
}

CLI::Validator FieldDelimiter() {
  return Checked(
      [](std::string& value) {
        // Both spellings become one character before the length is tested. A quote or a line end
        // is refused because CSV gives those a meaning of their own.
        if (value == "tab" || value == "\\t") value = "\t";
        return value.size() == 1 && value[0] != '"' && value[0] != '\n' && value[0] != '\r';
      },
      "one character, such as ; or \"tab\"");
}

CLI::Validator OneOf(std::initializer_list<const char*> names, const std::string& needs) {
  // Copied into strings, since the initializer list's array may be gone when the validator runs.
  std::vector<std::string> accepted(names.begin(), names.end());
  return Checked(
      [accepted](std::string& value) {
        return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
      },
      needs);
}

std::string UsageProblem(const CLI::ParseError& error) {
  std::string problem = error.what();
  // A validator's failure comes as "--picks: needs ..."; said as "--picks needs ...".
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    const std::size_t at = problem.find(kNeeds);
    // Takes out only the colon, the first character of the match.
    if (at != std::string::npos) problem.replace(at, 1, "");
  }
  return problem;
}

NumberPair SplitPair(const std::string& text, char separator) {
  const std::size_t at = text.find(separator);
  NumberPair pair;
  std::from_chars(text.data(), text.data() + (at == std::string::npos ? text.size() : at),
                  pair.first);
  // Stands when there is no separator: "7" gives 7 and 7.
  pair.second = pair.first;
  if (at != std::string::npos) {
    std::from_chars(text.data() + at + 1, text.data() + text.size(), pair.second);
  }
  return pair;
}

}  // namespace program
