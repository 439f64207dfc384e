/*
 * Keeps one flag per pixel, row after row, and checks bounds on both reads and writes, so callers
 * may probe or paste across an edge.
 */
#include "pixel_mask.h"

PixelMask::PixelMask(int width, int height)
    : width_(width), height_(height), covered_(static_cast<std::size_t>(width * height), false) {}

bool PixelMask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return covered_[static_cast<std::size_t>(y * width_ + x)];
}

void PixelMask::Set(int x, int y, bool covered) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  covered_[static_cast<std::size_t>(y * width_ + x)] = covered;
}

// Uncovered pixels of `other` are skipped, not copied, so ink already here survives.
void PixelMask::Add(const PixelMask& other, int x, int y) {
  for (int oy = 0; oy < other.height(); ++oy) {
    for (int ox = 0; ox < other.width(); ++ox) {
      if (other.At(ox, oy)) Set(x + ox, y + oy, true);
    }
  }
}
