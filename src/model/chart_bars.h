#pragma once

#include <array>

namespace model {

// The bars of a chart over the numbers 1..70 (index 0 unused): each bar's height in pixels above
// the baseline, a count times the chart's scale, and whether a dotted guide leads from the scale
// to its top.
struct ChartBars {
  std::array<int, 71> height{};
  std::array<bool, 71> guide{};
};

}  // namespace model
