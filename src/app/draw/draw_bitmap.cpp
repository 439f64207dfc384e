#include "app/draw/draw_bitmap.h"

// The window form lives in draw_bitmap_on_window.cpp, so that drawing on a context needs
// nothing of the window layer at link time.

namespace app {

void DrawBitmap(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& bitmap) {
  dc.BitBlt(x, y, bitmap);
}

}  // namespace app
