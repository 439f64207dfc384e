#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace platform {

// Reads an uncompressed Windows BMP (4-bit palette or 24-bit). On failure returns nothing and
// says why in `error`.
std::optional<Bitmap> ReadBmp(std::span<const std::uint8_t> bytes, std::string* error);

// Writes the bitmap as an RGB PNG file. On failure returns false and says why in `error`.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);

}  // namespace platform
