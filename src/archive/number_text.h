#pragma once

#include <string>

namespace archive {

// `value` in decimal, right-aligned with leading spaces in at least `width` characters.
std::string NumberText(int value, int width);

}  // namespace archive
