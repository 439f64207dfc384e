#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"

namespace platform {

// A proportional bitmap font of one size. Character codes are single bytes; codes without a
// glyph draw as nothing with the advance of a space.
class Font {
 public:
  virtual ~Font() = default;
  virtual int height() const = 0;
  virtual int Advance(unsigned char c) const = 0;
  int TextWidth(std::string_view text) const;
  // Draws the glyph pixels of `text` (no background) with the top-left of the first cell at
  // `at`, limited to `clip`.
  virtual void DrawText(Bitmap& target, Point at, std::string_view text, Color color,
                        const Rect& clip) const = 0;
};

// The system font: 16 pixels high, digits 8 pixels wide and the space half a digit.
const Font& SystemFont();

}  // namespace platform
