#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"

namespace gfx_test {

inline constexpr platform::Color kPaper{255, 255, 255};
inline constexpr platform::Color kInk{0, 0, 0};
inline constexpr platform::Color kRed{255, 0, 0};
inline constexpr platform::Color kGray{192, 192, 192};

// Every pixel of `bitmap` as one character per pixel and one line per row, so that a test can
// compare a whole picture at once: '.' paper, '#' ink, 'r' red, 'g' light gray, '?' any other.
inline std::string Picture(const platform::Bitmap& bitmap) {
  const std::initializer_list<std::pair<platform::Color, char>> legend = {
      {kPaper, '.'}, {kInk, '#'}, {kRed, 'r'}, {kGray, 'g'}};
  std::string out;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      char c = '?';
      for (const auto& [color, symbol] : legend) {
        if (bitmap.At(x, y) == color) c = symbol;
      }
      out += c;
    }
    out += '\n';
  }
  return out;
}

}  // namespace gfx_test
