/*
 * Paints a bitmap through a context the caller already holds.
 */
#include "app/draw/draw_bitmap.h"

namespace app {

void DrawBitmap(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& bitmap) {
  dc.BitBlt(x, y, bitmap);
}

}  // namespace app
