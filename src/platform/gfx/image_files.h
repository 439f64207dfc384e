#pragma once

#include <string>

#include "platform/gfx/bitmap.h"

namespace platform {

// Writes the bitmap as a PNG file: with a palette when it has at most 256 colours, as RGB
// otherwise; the decoded pixels are the bitmap's either way. On failure returns false and says why
// in `error`.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);

}  // namespace platform
