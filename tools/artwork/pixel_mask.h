#pragma once

#include <vector>

// Which pixels of a rectangle a shape covers; the shape's ink before it is coloured.
class PixelMask {
 public:
  PixelMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Reads outside the mask as uncovered, which is what edge detection wants.
  bool At(int x, int y) const;
  void Set(int x, int y, bool covered);
  // Covers every pixel that `other` covers, with its top-left corner at (x, y).
  void Add(const PixelMask& other, int x, int y);

 private:
  int width_;
  int height_;
  std::vector<bool> covered_;
};
