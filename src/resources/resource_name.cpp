#include "resources/resource_name.h"

#include <algorithm>

namespace resources {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameResourceName(std::string_view a, std::string_view b) {
  // The four-iterator std::equal rather than std::ranges::equal, which the browser toolchain's
  // standard library lacks.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace resources
