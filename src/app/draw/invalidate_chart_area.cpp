/*
 * Marks one fixed rectangle for repainting and leaves the drawing to the window's paint.
 */
#include "app/draw/invalidate_chart_area.h"

namespace app {

void InvalidateChartArea(platform::Window& window) {
  window.InvalidateRect(kChartArea, /*erase=*/false);
}

}  // namespace app
