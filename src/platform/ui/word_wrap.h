#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"

namespace platform {

// Breaks `text` into lines no wider than `width` pixels, at spaces only: a word wider than
// the whole line stands alone on its line (and is cut by the clip when drawn). Runs of spaces
// between words collapse into the break.
std::vector<std::string> WrapText(std::string_view text, int width, const Font& font);

}  // namespace platform
