#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <cstddef>

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Bitmap::FillRect(const Rect& r, Color c, const Rect& clip) {
  const Rect area = r.Intersect(clip).Intersect(bounds());
  for (int y = area.top; y < area.bottom; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + area.left, row + area.right, c);
  }
}

void Bitmap::Blit(const Bitmap& src, Point at, const Rect& clip) {
  if (&src == this) {
    // Rows of a copy onto itself may overlap; copying from a snapshot keeps them intact.
    const Bitmap snapshot = src;  // NOLINT(performance-unnecessary-copy-initialization)
    Blit(snapshot, at, clip);
    return;
  }
  const Rect area = src.bounds().Offset(at.x, at.y).Intersect(clip).Intersect(bounds());
  for (int y = area.top; y < area.bottom; ++y) {
    auto from = src.pixels_.begin() + static_cast<std::ptrdiff_t>(y - at.y) * src.width_ +
                (area.left - at.x);
    auto to = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + area.left;
    std::copy(from, from + area.Width(), to);
  }
}

}  // namespace platform
