#pragma once

#include <cstddef>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"

namespace platform {

// An RGB framebuffer. Pixels outside the bitmap are ignored on writes.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color{0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return Rect{0, 0, width_, height_}; }

  Color At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = c;
  }
  // Fills the part of `r` that lies inside both the bitmap and `clip`.
  void FillRect(const Rect& r, Color c, const Rect& clip);
  void FillRect(const Rect& r, Color c) { FillRect(r, c, bounds()); }
  // Copies all of `src` with its top-left corner at `at`, limited to `clip`.
  void Blit(const Bitmap& src, Point at, const Rect& clip);
  void Blit(const Bitmap& src, Point at) { Blit(src, at, bounds()); }

  const std::vector<Color>& pixels() const { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace platform
