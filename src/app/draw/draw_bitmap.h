#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"

namespace app {

// Copies the whole bitmap, pixel for pixel, with its top-left corner at (x,y).
void DrawBitmap(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& bitmap);

}  // namespace app
