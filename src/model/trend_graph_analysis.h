#pragma once

#include <string>
#include <vector>

#include "data/draw_store.h"
#include "platform/gfx/point.h"

namespace model {

// Where the trend line starts; the j-th plotted draw stands at x 7 + j.
inline constexpr platform::Point kTrendStart{7, 220};
inline constexpr int kMostPlottedDraws = 600;

// The running trend of one number from a start date: the line rises 3 pixels for every draw with
// the number and falls for every draw without it as far as keeps it level at the game's share
// (1.2 pixels for 20 of 70).
struct TrendGraph {
  int span = 0;                         // draw_limit - selected_draw
  int last_plotted = 0;                 // day offset of the last plotted draw
  std::string span_text;                // "600  Draws", "1 Draw", or span + "  Draws"
  std::string last_plotted_text;        // the "To:" date, two spaces after the weekday
  std::string tested_number_text;       // width 2
  std::vector<platform::Point> points;  // the line runs from kTrendStart through these
};

// Follows `tested_number` through archive rows selected_draw..draw_limit-1, at most 600 of them.
TrendGraph AnalyzeTrend(const data::DrawStore& store, int selected_draw, int draw_limit,
                        int tested_number);

}  // namespace model
