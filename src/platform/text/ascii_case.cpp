#include "platform/text/ascii_case.h"

#include <algorithm>

namespace platform {
std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
  return lowered;
}

// The iterator forms rather than std::ranges: the browser build's standard library (emscripten
// 3.1.6) has no std::ranges algorithms.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace platform
