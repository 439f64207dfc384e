#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"

namespace platform {

// Opaque texts of the system font drawn before, kept as the pixels they wrote: a screen writes
// the same labels and many of the same figures at every paint, and copying a kept strip of
// cells costs a fraction of filling them and writing each glyph's pixels again. A text is kept
// only when its glyphs lie wholly inside its cells, as the strip is exactly those cells.
class TextStrips {
 public:
  // The cells of `text` drawn in `color` on `background`, or null when its glyphs reach outside
  // them (or it has none).
  static const Bitmap* Find(const Font& font, std::string_view text, Color color, Color background);

 private:
  // A font's text with its two colours, the key of a strip.
  static std::string KeyOf(const Font& font, std::string_view text, Color color, Color background);
  static std::optional<Bitmap> Draw(const Font& font, std::string_view text, Color color,
                                    Color background);

  // Kept strips, by key; a text whose glyphs reach out keeps an empty entry, so that it is
  // looked at once. Cleared when it holds this many, which screens that write ever new figures
  // (dates, counts) would otherwise grow without end.
  static constexpr std::size_t kMostKept = 512;
  static std::unordered_map<std::string, std::optional<Bitmap>>& Kept();
};

}  // namespace platform
