/*
 * Renders a text once and afterwards serves its pixels from one static map. Find looks the text up
 * by key, and on a miss has Draw render it and test the fit, keeping either outcome. A returned
 * pointer aims into that map, so it holds only until a later Find empties it.
 */
#include "platform/gfx/text_strips.h"

#include <cstdint>

namespace platform {

std::string TextStrips::KeyOf(const Font& font, std::string_view text, Color color,
                              Color background) {
  // The fixed-size parts come first, so no text, whatever its bytes, can be mistaken for part of
  // them.
  const auto font_address = reinterpret_cast<std::uintptr_t>(&font);
  std::string key;
  key.reserve(sizeof font_address + 2 * sizeof(Color) + text.size());
  key.append(reinterpret_cast<const char*>(&font_address), sizeof font_address);
  key.append(reinterpret_cast<const char*>(&color), sizeof color);
  key.append(reinterpret_cast<const char*>(&background), sizeof background);
  key.append(text);
  return key;
}

std::optional<Bitmap> TextStrips::Draw(const Font& font, std::string_view text, Color color,
                                       Color background) {
  const int width = font.TextWidth(text);
  const int height = font.height();
  // Drawn with a margin of a glyph's width each side, to see whether any pixel falls outside
  // the cells.
  constexpr int kMargin = 16;
  Bitmap wide(width + 2 * kMargin, height, background);
  // Discards any change noted while filling the background, so that the next call reports the
  // glyph pixels alone.
  wide.TakeChanged();
  font.DrawText(wide, Point{kMargin, 0}, text, color, wide.bounds());
  const Rect written = wide.TakeChanged();
  const Rect cells{kMargin, 0, kMargin + width, height};
  // For a width of 40 the cells are columns 16 to 55; a glyph pixel in column 15 makes the
  // intersection narrower than `written`, and the text is refused.
  if (!written.IsEmpty() && written.Intersect(cells) != written) return std::nullopt;
  Bitmap strip(width, height, background);
  strip.Blit(wide, Point{-kMargin, 0});
  return strip;
}

const Bitmap* TextStrips::Find(const Font& font, std::string_view text, Color color,
                               Color background) {
  if (text.empty()) return nullptr;
  auto& kept = Kept();
  std::string key = KeyOf(font, text, color, background);
  auto found = kept.find(key);
  if (found == kept.end()) {
    if (kept.size() >= kMostKept) kept.clear();
    found = kept.emplace(std::move(key), Draw(font, text, color, background)).first;
  }
  return found->second ? &*found->second : nullptr;
}

std::unordered_map<std::string, std::optional<Bitmap>>& TextStrips::Kept() {
  static std::unordered_map<std::string, std::optional<Bitmap>> kept;
  return kept;
}

}  // namespace platform
