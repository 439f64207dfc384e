#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"

namespace platform {

// Breaks `text` into lines no wider than `width` pixels, at spaces; runs of spaces between
// words collapse into the break, and a newline always ends a line. A word wider than a whole
// line (a long path) is broken too, after its last '/' that fits when it has one, else after
// its last character that fits, so that nothing is ever cut off; only a single character wider
// than the line stands alone on it.
std::vector<std::string> WrapText(std::string_view text, int width, const Font& font);

}  // namespace platform
