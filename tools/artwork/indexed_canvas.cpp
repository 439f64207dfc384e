/*
 * Holds the pixels row after row in one array and fills rectangles through the bounds-checked Set.
 */
#include "indexed_canvas.h"

IndexedCanvas::IndexedCanvas(int width, int height, std::uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void IndexedCanvas::Set(int x, int y, std::uint8_t color) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = color;
}

// Right and bottom are exclusive: 1 to 3 fills columns 1 and 2, and an empty range paints nothing.
void IndexedCanvas::FillRect(int left, int top, int right, int bottom, std::uint8_t color) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Set(x, y, color);
  }
}
