#pragma once

#include <string>

namespace platform {

// The decimal form of `value` right-aligned in `width` characters, padded with spaces on the
// left; a value with more characters than `width` comes back in full (123 to width 2 is "123").
std::string NumberToWidth(int value, int width);

}  // namespace platform
