#pragma once

#include <string_view>

#include "pixel_mask.h"

// Heavy block capitals of our own design, drawn on a grid 8 units wide and 10 high and scaled
// to `unit_px` pixels a unit; letters stand `gap` pixels apart. Covers the capitals of the
// title words and a space.
PixelMask RenderBlockText(std::string_view text, double unit_px, int gap);

// Small square digits, 3 by 5 cells of `cell_px` pixels, one cell apart: the numbers on the balls.
PixelMask RenderSmallDigits(std::string_view digits, int cell_px);
