#include "platform/gfx/bitmap_font.h"

#include <bit>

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
    const int y = at.y + row;
    if (y < clip.top || y >= clip.bottom) continue;
    for (std::uint16_t bits = glyph.rows[static_cast<std::size_t>(row)]; bits != 0;) {
      const int column = std::countl_zero(bits);
      bits = static_cast<std::uint16_t>(bits & ~(0x8000u >> column));
      const Point p{at.x + glyph.left + column, y};
      if (clip.Contains(p)) target.Set(p.x, p.y, color);
    }
  }
}

}  // namespace platform
