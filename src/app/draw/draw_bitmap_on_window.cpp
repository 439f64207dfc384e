/*
 * Obtains the window's own context for one bitmap, then paints through the context overload.
 */
#include "app/draw/draw_bitmap.h"

namespace app {

void DrawBitmap(platform::Window& window, int x, int y, const platform::Bitmap& bitmap) {
  platform::DeviceContext dc = window.GetDC();
  DrawBitmap(dc, x, y, bitmap);
}

}  // namespace app
