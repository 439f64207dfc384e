#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyses/scale_tick.h"
#include "data/draw_store.h"

namespace analyses {

// Everything the frequency analyzer shows for one period of the recent draws.
struct FrequencyAnalysis {
  std::array<int, 71> counts{};  // index 1..70: draws of the period holding n; 0 unused
  int max = 1;                   // largest count, at least 1
  int min = 0;                   // smallest count
  int chart_scale = 1;           // pixels per count step
  int label_every = 1;           // values that are multiples of this are labelled
  std::vector<ScaleTick> ticks;  // k = 1, 2, ... while k * chart_scale < 335, bottom to top
  std::string min_label;         // min right-aligned in 3 characters, at (8,351) and (612,351)
  // Index 1..70: the bar of n runs from (8n + 40, 355) to (8n + 40, bar_top[n]); a number drawn
  // min times has bar_top 356, a one-pixel stub.
  std::array<int, 71> bar_top{};
  // Index 1..70: a dotted guide from the nearer scale to the bar's top (counts above min).
  std::array<bool, 71> guide{};
  std::string title;  // the period caption, empty for a period outside 1..5
};

// Counts records PeriodStart[period]..182 of the recent window. A period outside 1..5 counts
// nothing. When all seventy counts are equal (and at least 1) the range is taken as one count,
// so the chart scale is 331: every bar is a stub and the scale shows min + 1 at the top.
FrequencyAnalysis AnalyzeFrequency(const data::DrawStore& store, int period);

}  // namespace analyses
