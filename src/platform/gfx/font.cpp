/*
 * Adds up the advances of a text's bytes; empty text measures 0.
 */
#include "platform/gfx/font.h"

namespace platform {

int Font::TextWidth(std::string_view text) const {
  int width = 0;
  for (const char ch : text) width += Advance(static_cast<unsigned char>(ch));
  return width;
}

}  // namespace platform
