#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/user_file.h"
#include "platform/gfx/bitmap.h"

namespace platform {

// The bitmap as the bytes of a PNG file: with a palette when it has at most 256 colours, as RGB
// otherwise; the decoded pixels are the bitmap's either way. Nothing, with why in `error`, when
// it cannot be encoded.
std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap& bitmap, std::string* error);

// Writes the bitmap as a PNG file by the rule every file written for the user follows
// (data/user_file.h): encoded in memory first, so that a failure never touches what stands at
// the path. On failure returns false and says why in `error`.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error,
              data::WriteMode mode = data::WriteMode::kReplace,
              data::Durability durability = data::Durability::kFlushedToDisk);

}  // namespace platform
