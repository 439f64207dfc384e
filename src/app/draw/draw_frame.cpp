/*
 * Outlines rectangles with a pen of its own, then selects the caller's pen again.
 */
#include "app/draw/draw_frame.h"

namespace app {

void DrawFrame(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, int width,
               platform::Color color) {
  const platform::Pen previous =
      dc.SelectPen(platform::Pen{platform::PenStyle::kSolid, width, color});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y1);
  dc.LineTo(x2, y2);
  dc.LineTo(x1, y2);
  // Returning to the start draws the left side, which closes the outline.
  dc.LineTo(x1, y1);
  dc.SelectPen(previous);
}

void DrawScreenFrame(platform::DeviceContext& dc, platform::Color color) {
  DrawFrame(dc, 1, 1, 636, 438, 3, color);
}

}  // namespace app
