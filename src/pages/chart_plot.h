#pragma once

#include "pages/svg_canvas.h"

namespace report {

// The plot area of a chart, in its canvas's units, and the values at its bottom and top.
struct Plot {
  double left;
  double top;
  double right;
  double bottom;
  double low;   // value at the bottom
  double high;  // value at the top

  double Y(double value) const { return bottom - (value - low) / (high - low) * (bottom - top); }
  double width() const { return right - left; }
};

// A round step for about `ticks` ticks over `range`: 1, 2 or 5 times a power of ten.
double TickStep(double range, int ticks);

// Horizontal grid lines and their labels at the left, about `ticks` of them.
void DrawScale(SvgCanvas& svg, const Plot& plot, int ticks);

// Labels of numbers 1, 10, 20, ... up to the pool under their bars, `slot` units a number.
void DrawNumberLabels(SvgCanvas& svg, const Plot& plot, double slot, int pool);

}  // namespace report
