#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/pen.h"

namespace app {

// A line from (x1,y1) to (x2,y2), the end point left out, with a pen of its own; the context
// keeps its pen and ends with its current position at (x2,y2).
void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, platform::PenStyle style,
              int width, platform::Color color);

}  // namespace app
