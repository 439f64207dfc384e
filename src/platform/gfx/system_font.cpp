/*
 * Builds one shared font from the constant table on first use.
 */
#include "platform/gfx/bitmap_font.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_table.h"

namespace platform {

const Font& SystemFont() {
  static const BitmapFont font(kSystemFontTable);
  return font;
}

}  // namespace platform
