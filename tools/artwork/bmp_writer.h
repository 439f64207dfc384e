#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "indexed_canvas.h"

// The canvas as an uncompressed 4-bit Windows BMP carrying the 16-colour palette.
std::vector<std::uint8_t> EncodeBmp4(const IndexedCanvas& canvas);

// Writes the bytes to `path`; on failure returns false and says why in `error`.
bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path,
                std::string* error);
