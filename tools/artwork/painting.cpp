/*
 * Colours masks and simple shapes onto a canvas. Raised shapes get a shifted shadow first and then
 * a face, light or dark colour for each pixel, depending on which sides the mask ends nearby.
 * Boxes and balls are stacked from rectangles and circles, where later calls cover earlier ones.
 */
#include "painting.h"

#include <cmath>

#include "block_letters.h"
#include "palette.h"

namespace {

// Counts the uncovered pixels among the `reach` steps from (x, y) towards (dx, dy). Steps off the
// mask count as uncovered, so ink that touches the mask's border still gets an edge.
int MissingToward(const PixelMask& mask, int x, int y, int dx, int dy, int reach) {
  int missing = 0;
  for (int k = 1; k <= reach; ++k) {
    if (!mask.At(x + dx * k, y + dy * k)) ++missing;
  }
  return missing;
}

// Edges facing up or left catch the light and edges facing down or right fall in shade; a
// diagonal edge that faces both ways keeps the face colour.
std::uint8_t EdgeColor(const PixelMask& mask, int x, int y, const RaisedStyle& style) {
  // With a bevel of 2, a pixel in the middle of a wide box's top row misses 2 upwards and 2
  // diagonally, so lit is 4 against 0. At the top right corner lit and shaded are both 4, and the
  // face colour stays.
  const int lit = MissingToward(mask, x, y, 0, -1, style.bevel) +
                  MissingToward(mask, x, y, -1, 0, style.bevel) +
                  MissingToward(mask, x, y, -1, -1, style.bevel);
  const int shaded = MissingToward(mask, x, y, 0, 1, style.bevel) +
                     MissingToward(mask, x, y, 1, 0, style.bevel) +
                     MissingToward(mask, x, y, 1, 1, style.bevel);
  if (lit > shaded) return style.light;
  if (shaded > lit) return style.dark;
  return style.face;
}

}  // namespace

void PaintMask(IndexedCanvas& canvas, const PixelMask& mask, int x, int y, std::uint8_t color) {
  for (int my = 0; my < mask.height(); ++my) {
    for (int mx = 0; mx < mask.width(); ++mx) {
      if (mask.At(mx, my)) canvas.Set(x + mx, y + my, color);
    }
  }
}

void PaintRaised(IndexedCanvas& canvas, const PixelMask& mask, int x, int y,
                 const RaisedStyle& style) {
  // The shadow is the whole mask, shifted, so it must be painted before the face that covers most
  // of it.
  PaintMask(canvas, mask, x + style.shadow_offset, y + style.shadow_offset, style.shadow);
  for (int my = 0; my < mask.height(); ++my) {
    for (int mx = 0; mx < mask.width(); ++mx) {
      if (mask.At(mx, my)) canvas.Set(x + mx, y + my, EdgeColor(mask, mx, my, style));
    }
  }
}

void PaintBevelBox(IndexedCanvas& canvas, int left, int top, int right, int bottom,
                   std::uint8_t top_left, std::uint8_t bottom_right, int width) {
  // Each pass draws a ring one pixel wide, k pixels further in.
  for (int k = 0; k < width; ++k) {
    canvas.FillRect(left + k, top + k, right - k, top + k + 1, top_left);
    canvas.FillRect(left + k, top + k, left + k + 1, bottom - k, top_left);
    // Starting one pixel in leaves the lower left corner to `top_left`; the right edge below does
    // the same for the upper right corner.
    canvas.FillRect(left + k + 1, bottom - k - 1, right - k, bottom - k, bottom_right);
    canvas.FillRect(right - k - 1, top + k + 1, right - k, bottom - k, bottom_right);
  }
}

void FillCircle(IndexedCanvas& canvas, double cx, double cy, double radius, std::uint8_t color) {
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      // Distances run from pixel centres: with cx 9.5 and radius 8.5, column 1 is 8 away and can
      // be inside, while column 0 is 9 away and cannot.
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= radius * radius) canvas.Set(x, y, color);
    }
  }
}

void PaintBall(IndexedCanvas& canvas, double cx, double cy, double radius, std::uint8_t color,
               std::uint8_t dark, std::string_view number) {
  // The black disc leaves an outline around the dark one, and the smaller coloured disc, moved up
  // and left, leaves the dark rim widest at the lower right.
  FillCircle(canvas, cx, cy, radius, kBlack);
  FillCircle(canvas, cx, cy, radius - 1, dark);
  FillCircle(canvas, cx - radius * 0.12, cy - radius * 0.12, radius - 2.5, color);
  // At cell 2 two digits measure 14 by 10 pixels, so their corners lie 8.6 from the centre, within
  // the white disc's radius of 9.
  const int cell = radius >= 12 ? 2 : 1;
  const PixelMask digits = RenderSmallDigits(number, cell);
  // The disc fits two digits whatever the number, so one-digit balls match their neighbours.
  FillCircle(canvas, cx, cy, 4.5 * cell, kWhite);
  FillCircle(canvas, cx - radius * 0.6, cy - radius * 0.6, radius * 0.14, kWhite);
  // Painted last, or the white disc would hide the digits. A single digit at cell 1 is 3 by 5, so
  // a ball at (9.5, 18.5) gets it at (8, 16).
  PaintMask(canvas, digits, static_cast<int>(std::lround(cx - digits.width() / 2.0)),
            static_cast<int>(std::lround(cy - digits.height() / 2.0)), kBlack);
}
