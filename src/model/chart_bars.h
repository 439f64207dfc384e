#pragma once

#include "data/game.h"

namespace model {

// The bars of a chart over the numbers 1..pool (index 0 unused): each bar's height in pixels
// above the baseline, a count times the chart's scale, and whether a dotted guide leads from the
// scale to its top.
struct ChartBars {
  data::ByNumber<int> height{};
  data::ByNumber<bool> guide{};
};

}  // namespace model
