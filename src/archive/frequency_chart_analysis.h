#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/draw_store.h"

namespace archive {

// One tick of the chart's vertical axis: the count it stands for and its height above the
// baseline (y 355 - height).
struct ChartTick {
  int value = 0;
  int height = 0;
  bool labelled = false;  // a long tick with the value written to width 4 at (3, 347 - height)
  std::string label;      // empty when not labelled

  friend bool operator==(const ChartTick&, const ChartTick&) = default;
};

inline constexpr int kChartBaseline = 355;

// How often each number was drawn from the first draw up to the selected one, scaled so that
// the least drawn number stands at the baseline and the most drawn 331 pixels above it; the scale
// never drops below 0.1 pixel per count, so a range above 3,310 counts overtops the chart.
struct FrequencyChartAnalysis {
  std::array<int, 71> counts{};  // index 1..70; 0 unused
  int max_count = 1;
  int min_count = 0;
  double scale = 0.0;            // pixels per unit of count
  int label_step = 1;            // a tick is labelled when its value is a multiple of this
  std::vector<ChartTick> ticks;  // bottom to top, only those drawn
  std::string min_label;         // min_count to width 4, at (3,355)
  // Index 1..70: the bar of number n is x = 8n + 54 from y 355 up to bar_top[n]; a number drawn
  // min_count times shows a stub up to y 356 and no guide line.
  std::array<int, 71> bar_top{};
  std::array<bool, 71> guide{};  // a dotted line from (51, bar_top[n]) to the bar's top
};

inline constexpr int BarX(int number) { return 8 * number + 54; }

// Counts archive rows 0..selected_draw. When every number was drawn equally often the range is
// taken as 1, so the chart shows stubs only and one tick for min_count + 1, instead of dividing
// by zero.
FrequencyChartAnalysis AnalyzeFrequencyChart(const data::DrawStore& store, int selected_draw);

}  // namespace archive
