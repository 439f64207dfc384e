#pragma once

#include <cstdint>
#include <string_view>

#include "indexed_canvas.h"
#include "pixel_mask.h"

// How a raised shape is coloured: lit from the top left, casting a shadow to the bottom right.
struct RaisedStyle {
  std::uint8_t face;
  std::uint8_t light;
  std::uint8_t dark;
  std::uint8_t shadow;
  int bevel;          // width of the lit and shaded edges, in pixels
  int shadow_offset;  // how far the shadow falls right and down
};

void PaintMask(IndexedCanvas& canvas, const PixelMask& mask, int x, int y, std::uint8_t color);
void PaintRaised(IndexedCanvas& canvas, const PixelMask& mask, int x, int y,
                 const RaisedStyle& style);

// A sunken or raised rectangle edge of `width` pixels inside left..right-1, top..bottom-1.
void PaintBevelBox(IndexedCanvas& canvas, int left, int top, int right, int bottom,
                   std::uint8_t top_left, std::uint8_t bottom_right, int width);

void FillCircle(IndexedCanvas& canvas, double cx, double cy, double radius, std::uint8_t color);

// A lottery ball of `color` with a darker lower right, a glint, and its number on a white disc.
void PaintBall(IndexedCanvas& canvas, double cx, double cy, double radius, std::uint8_t color,
               std::uint8_t dark, std::string_view number);
