#pragma once

#include <string>

namespace analyses {

// The decimal value right-aligned in `width` characters with leading spaces; a value wider than
// `width` keeps all its digits.
std::string RightAligned(int value, int width);

}  // namespace analyses
