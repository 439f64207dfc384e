/*
 * Draws bordered rectangles by selecting a pen and a brush, drawing once and then selecting the
 * two previous tools again.
 */
#include "app/draw/draw_panel.h"

#include "app/draw/colors.h"

namespace app {

void DrawPanel(platform::DeviceContext& dc, int left, int top, int right, int bottom,
               int border_width, platform::Color color) {
  const platform::Pen previous_pen =
      dc.SelectPen(platform::Pen{platform::PenStyle::kSolid, border_width, color});
  const platform::Brush previous_brush = dc.SelectBrush(platform::Brush{kLightGray});
  dc.Rectangle(left, top, right, bottom);
  dc.SelectBrush(previous_brush);
  dc.SelectPen(previous_pen);
}

// An outline at 1 with a width of 3 covers pixels 0 to 2, so the field inside starts at 3, where
// kChartArea does.
void DrawScreenPanel(platform::DeviceContext& dc) { DrawPanel(dc, 1, 1, 637, 439, 3, kRed); }

}  // namespace app
