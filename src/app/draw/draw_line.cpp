#include "app/draw/draw_line.h"

namespace app {

void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, platform::PenStyle style,
              int width, platform::Color color) {
  const platform::Pen previous = dc.SelectPen(platform::Pen{style, width, color});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectPen(previous);
}

}  // namespace app
