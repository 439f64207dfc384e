#pragma once

#include <cstdint>
#include <vector>

// A picture in the 16 colours of the desktop's default palette, one palette index a pixel.
class IndexedCanvas {
 public:
  IndexedCanvas(int width, int height, std::uint8_t fill);

  int width() const { return width_; }
  int height() const { return height_; }

  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Pixels outside the canvas are ignored, so shapes may run over the edge.
  void Set(int x, int y, std::uint8_t color);
  void FillRect(int left, int top, int right, int bottom, std::uint8_t color);

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};
