/*
 * Bundles style, width and colour into a pen passed with the line itself, so none has to be
 * selected.
 */
#include "app/draw/draw_line.h"

namespace app {

void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, platform::PenStyle style,
              int width, platform::Color color) {
  dc.Line(x1, y1, x2, y2, platform::Pen{style, width, color});
}

}  // namespace app
