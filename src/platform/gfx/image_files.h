#pragma once

#include <string>

#include "platform/gfx/bitmap.h"

namespace platform {

// Writes the bitmap as an RGB PNG file. On failure returns false and says why in `error`.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);

}  // namespace platform
