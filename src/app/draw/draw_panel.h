#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/device_context.h"

namespace app {

// A light-gray field over left..right-1 by top..bottom-1 with a solid border of the given width
// and colour centred on its outline; the context keeps its pen and brush.
void DrawPanel(platform::DeviceContext& dc, int left, int top, int right, int bottom,
               int border_width, platform::Color color);

// The panel over a chart screen's whole client area, bordered in red.
void DrawScreenPanel(platform::DeviceContext& dc);

}  // namespace app
