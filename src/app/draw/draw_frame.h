#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/device_context.h"

namespace app {

// The outline of a rectangle as four solid lines: (x1,y1) to (x2,y1) to (x2,y2) to (x1,y2) and
// back to (x1,y1). Nothing is filled, so a light-gray frame drawn over an earlier frame of the
// same width erases it and leaves the inside alone. The context keeps its pen.
void DrawFrame(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, int width,
               platform::Color color);

// The frame around a screen's whole client area, for the screens that draw no panel.
void DrawScreenFrame(platform::DeviceContext& dc, platform::Color color);

}  // namespace app
