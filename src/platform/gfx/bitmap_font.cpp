#include "platform/gfx/bitmap_font.h"

#include <cstdint>

namespace platform {

void BitmapFont::DrawText(Bitmap& target, Point at, std::string_view text, Color color,
                          const Rect& clip) const {
  const Rect area = clip.Intersect(target.bounds());
  Point cell = at;
  for (const char ch : text) {
    const FontTable::Glyph& glyph = table_->glyphs[static_cast<unsigned char>(ch)];
    DrawGlyph(target, cell, glyph, color, area);
    cell.x += glyph.advance;
  }
}

void BitmapFont::DrawGlyph(Bitmap& target, Point at, const FontTable::Glyph& glyph, Color color,
                           const Rect& clip) const {
  const int rows = table_->height < FontTable::kMaxHeight ? table_->height : FontTable::kMaxHeight;
  for (int row = 0; row < rows; ++row) {
    // Most glyphs have blank rows above and below; they need no call at all.
    const std::uint16_t bits = glyph.rows[static_cast<std::size_t>(row)];
    if (bits != 0) target.SetBits(at.x + glyph.left, at.y + row, bits, color, clip);
  }
}

}  // namespace platform
