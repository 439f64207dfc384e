#pragma once

#include "platform/gfx/rect.h"
#include "platform/ui/window.h"

namespace app {

// The part of a screen that commands repaint, (3,3) to (637,394) with right and bottom one past
// the edge, as the platform's rectangles are: pixels x 3..636 by y 3..393.
inline constexpr platform::Rect kChartArea{3, 3, 637, 394};

// Asks for a paint of the chart area without erasing it first; the paint draws its own
// background panel.
void InvalidateChartArea(platform::Window& window);

}  // namespace app
