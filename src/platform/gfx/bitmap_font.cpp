#include "platform/gfx/bitmap_font.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

namespace platform {
namespace {

constexpr int kBits = 16;

// The pixels a text wrote, widened glyph row by glyph row and reported to the bitmap once.
struct Written {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;

  void Add(int x, int y, std::uint16_t bits) {
    left = std::min(left, x + std::countl_zero(bits));
    right = std::max(right, x + kBits - std::countr_zero(bits));
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
  }
  void Report(Bitmap& target) const {
    if (left < right) target.MarkWritten(Rect{left, top, right, bottom});
  }
};

// Writes the `rows` rows of a glyph whose 16 columns from `at` lie inside the bitmap and the
// clip, straight into the bitmap's rows.
void WriteGlyphInside(Bitmap& target, Point at, const FontTable::Glyph& glyph, int rows,
                      Color color, Written& written) {
  for (int row = 0; row < rows; ++row) {
    std::uint16_t bits = glyph.rows[static_cast<std::size_t>(row)];
    if (bits == 0) continue;
    written.Add(at.x, at.y + row, bits);
    Color* pixels = target.RowInside(at.y + row) + at.x;
    while (bits != 0) {
      const int column = std::countl_zero(bits);
      pixels[column] = color;
      bits = static_cast<std::uint16_t>(bits & ~(0x8000u >> column));
    }
  }
}

}  // namespace

void BitmapFont::DrawText(Bitmap& target, Point at, std::string_view text, Color color,
                          const Rect& clip) const {
  const Rect area = clip.Intersect(target.bounds());
  const int rows = std::min(table_->height, FontTable::kMaxHeight);
  // Glyphs whose rows and columns all lie inside the area are written straight into the rows,
  // with no clipping per row; the others go through the bitmap's clipped row writer.
  const bool rows_inside = at.y >= area.top && at.y + rows <= area.bottom;
  Written written;
  Point cell = at;
  for (const char ch : text) {
    const FontTable::Glyph& glyph = table_->glyphs[static_cast<unsigned char>(ch)];
    const int x = cell.x + glyph.left;
    if (rows_inside && x >= area.left && x + kBits <= area.right) {
      WriteGlyphInside(target, Point{x, cell.y}, glyph, rows, color, written);
    } else {
      DrawGlyph(target, cell, glyph, color, area);
    }
    cell.x += glyph.advance;
  }
  written.Report(target);
}

void BitmapFont::DrawGlyph(Bitmap& target, Point at, const FontTable::Glyph& glyph, Color color,
                           const Rect& clip) const {
  const int rows = std::min(table_->height, FontTable::kMaxHeight);
  for (int row = 0; row < rows; ++row) {
    // Most glyphs have blank rows above and below; they need no call at all.
    const std::uint16_t bits = glyph.rows[static_cast<std::size_t>(row)];
    if (bits != 0) target.SetBits(at.x + glyph.left, at.y + row, bits, color, clip);
  }
}

}  // namespace platform
