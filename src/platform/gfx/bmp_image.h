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

}  // namespace platform
