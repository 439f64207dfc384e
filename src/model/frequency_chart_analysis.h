#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "model/chart_bars.h"
#include "model/scale_tick.h"

namespace model {

// How often each number was drawn from the first draw up to the selected one, scaled so that
// the least drawn number stands at the baseline and the most drawn 331 pixels above it; the scale
// never drops below 0.1 pixel per count, so a range above 3,310 counts overtops the chart.
struct FrequencyChartAnalysis {
  int pool = 0;                  // the game's numbers, 1..pool
  data::ByNumber<int> counts{};  // index 1..pool; 0 unused
  int max_count = 1;
  int min_count = 0;
  double scale = 0.0;            // pixels per unit of count
  int label_step = 1;            // a tick is labelled when its value is a multiple of this
  std::vector<ScaleTick> ticks;  // bottom to top, only those drawn; labels to width 4
  std::string min_label;         // min_count to width 4
  // Each bar is (count - min_count) * scale high, truncated; a number drawn more than min_count
  // times has a guide, even when its bar rounds down to nothing.
  ChartBars bars;
};

// Counts archive rows 0..selected_draw. When every number was drawn equally often the range is
// taken as 1, so the chart shows stubs only and one tick for min_count + 1, instead of dividing
// by zero.
FrequencyChartAnalysis AnalyzeFrequencyChart(const data::DrawStore& store, int selected_draw);

}  // namespace model
