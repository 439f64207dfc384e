#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The glyphs of a bitmap font as plain data, one entry per single-byte character code, so that
// a generated source can define a whole font as a constant.
struct FontTable {
  static constexpr int kMaxHeight = 16;

  struct Glyph {
    std::int8_t advance = 0;
    // Column of the glyph's leftmost pixel relative to the cell's left edge; may be negative.
    std::int8_t left = 0;
    // One word per cell row from the top; the most significant bit is column `left`.
    std::array<std::uint16_t, kMaxHeight> rows{};
  };

  const char* name = "";
  int height = 0;
  int ascent = 0;  // rows from the cell's top to the baseline
  std::array<Glyph, 256> glyphs{};
};

// The generated table of the system font.
extern const FontTable kSystemFontTable;

}  // namespace platform
