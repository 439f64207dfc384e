#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "model/chart_bars.h"
#include "model/number_axis.h"
#include "model/scale_tick.h"

namespace model {

// Everything the conjunction analyzer shows for one tested number and period.
struct ConjunctionAnalysis {
  int tested_number = 1;
  int pool = 0;  // the game's numbers, 1..pool
  // Index 1..pool: draws of the period holding both n and the tested number; the tested number's
  // own entry is 0 (it gets no bar); 0 unused.
  data::ByNumber<int> counts{};
  int drawn = 0;    // D: draws of the period holding the tested number
  int min = 0;      // over the pool's other numbers
  int max = 1;      // over the pool's other numbers, at least 1
  int scale = 317;  // pixels per count step
  int step = 1;     // values that are multiples of this are labelled
  // Only the values that are drawn: labelled (multiple of step) and below 340 pixels; unlabelled
  // values get no tick on this screen.
  std::vector<ScaleTick> ticks;
  // Each bar is (count - min) * scale high, with a guide when its count is above min. The tested
  // number has no bar.
  ChartBars bars;
  std::string title;               // the period caption, empty outside 1..5
  std::string tested_number_text;  // 2 characters
  std::string drawn_text;          // D in 3 characters
  std::string times_text;          // "Time" when D = 1, else "Times"
  std::string min_label;           // min in 3 characters
};

// Counts the companions of `tested_number` over records PeriodStart[period]..182. A period
// outside 1..5 counts nothing. When the other numbers' counts are all equal the scale is 317, as
// for all-zero counts, instead of dividing by zero.
ConjunctionAnalysis AnalyzeConjunction(const data::DrawStore& store, int tested_number, int period);

// The number of 1..pool whose column a click at (x, y) selects, or nothing when the click lies
// outside the columns of the number axis (44 <= x <= 603 for 70 numbers) or 31 <= y <= 392.
std::optional<int> ConjunctionNumberAt(int x, int y, int pool);

// Where the chart's number axis places the numbers of `pool` (bar of number 1 at 48 for 70).
NumberAxis ConjunctionAxis(int pool);

// ConjunctionClickX when no click is to be applied.
inline constexpr int kNoConjunctionClick = 1000;

// The number every paint derives from the stored ConjunctionClickX, so a repaint after a period
// change selects the same column again; nothing for kNoConjunctionClick.
std::optional<int> ConjunctionClickNumber(int click_x, int pool);

}  // namespace model
