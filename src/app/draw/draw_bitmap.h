#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/ui/window.h"

namespace app {

// Copies the whole bitmap, pixel for pixel, with its top-left corner at (x,y).
void DrawBitmap(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& bitmap);

// The same outside a paint: takes the window's context for the copy and releases it.
void DrawBitmap(platform::Window& window, int x, int y, const platform::Bitmap& bitmap);

}  // namespace app
