#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "model/chart_bars.h"
#include "model/scale_tick.h"

namespace model {

// Everything the frequency analyzer shows for one period of the recent draws.
struct FrequencyAnalysis {
  int pool = 0;                  // the game's numbers, 1..pool
  data::ByNumber<int> counts{};  // index 1..pool: draws of the period holding n; 0 unused
  int max = 1;                   // largest count, at least 1
  int min = 0;                   // smallest count
  int chart_scale = 1;           // pixels per count step
  int label_every = 1;           // values that are multiples of this are labelled
  std::vector<ScaleTick> ticks;  // k = 1, 2, ... while k * chart_scale < 335, bottom to top
  std::string min_label;         // min right-aligned in 3 characters
  // Each bar is (count - min) * chart_scale high, so a number drawn min times has none; a number
  // drawn more often has a guide from the nearer scale.
  ChartBars bars;
  std::string title;  // the period caption naming its draws, empty for a period outside 1..5
};

// Counts records PeriodStart[period]..182 of the recent window, the draws there are of them. A
// period outside 1..5 counts nothing. When all the pool's counts are equal (and at least 1) the
// range is taken as one count, so the chart scale is 331: every bar is a stub and the scale shows
// min + 1 at the top.
FrequencyAnalysis AnalyzeFrequency(const data::DrawStore& store, int period);

}  // namespace model
