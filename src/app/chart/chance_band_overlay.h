#pragma once

#include "model/chance_band.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/point.h"

namespace app {

// Where a chart's counts stand: a count c rises Trunc((c - min) * scale) pixels above the
// baseline y 355.
struct CountAxis {
  int min = 0;
  double scale = 1.0;
  int left_x = 0;  // the lines run from here to right_x
  int right_x = 0;
  int top_y = 0;             // the top of the chart's scale: no line is drawn above it
  platform::Point words_at;  // the line of words, in free space above the bars
  int words_room = 0;        // its width in pixels: a line too long for it is said shorter
};

// Over a chart's own picture: the expected count as a solid line, the band's two ends as dotted
// lines, each only where the chart's scale reaches it, and the line of words with its verdict.
void PaintChanceBand(platform::DeviceContext& dc, const model::ChanceBand& chance,
                     const CountAxis& axis);

}  // namespace app
