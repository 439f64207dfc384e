#pragma once

#include <string_view>

#include "platform/gfx/font.h"
#include "platform/gfx/font_table.h"

namespace platform {

// A Font drawn from a FontTable, which it refers to and does not copy.
class BitmapFont : public Font {
 public:
  explicit BitmapFont(const FontTable& table) : table_(&table) {}

  std::string_view name() const { return table_->name; }
  int ascent() const { return table_->ascent; }
  int height() const override { return table_->height; }
  int Advance(unsigned char c) const override { return table_->glyphs[c].advance; }
  void DrawText(Bitmap& target, Point at, std::string_view text, Color color,
                const Rect& clip) const override;

 private:
  void DrawGlyph(Bitmap& target, Point at, const FontTable::Glyph& glyph, Color color,
                 const Rect& clip) const;

  const FontTable* table_;
};

}  // namespace platform
