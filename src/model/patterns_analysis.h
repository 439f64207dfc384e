#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "platform/gfx/point.h"

namespace model {

// ClickY when no click waits to be applied.
inline constexpr int kNoPendingClick = -1;

// Whether a left click at height y becomes the pending ClickY (17 < y < 368); any other click is
// ignored and leaves ClickY as it was.
constexpr bool IsPatternsClickAccepted(int y) { return y > 17 && y < 368; }

// The number a pending ClickY selects when the redraw applies it, after which ClickY becomes
// kNoPendingClick. Nothing for y = 18, which stays pending and never selects, for
// kNoPendingClick, and for any y a click cannot leave pending.
std::optional<int> PatternsNumberAt(int click_y);

// One short vertical line of the pattern grid.
struct PatternStroke {
  platform::Point from;
  platform::Point to;
  bool tested = false;  // yellow for the indicated number, purple otherwise

  friend bool operator==(const PatternStroke&, const PatternStroke&) = default;
};

// Everything the redraw of the patterns shows for the indicated number.
struct PatternsAnalysis {
  std::string label;  // 3 characters at (604,3): " 7 ", "42 "
  // For each record i = 1..182 and each of its numbers in stored order: x = 3i + 45, from
  // y = 5n + 14 to 5n + 18. The empty places of a never-filled record are skipped.
  std::vector<PatternStroke> strokes;
};

std::string IndicatedNumberText(int tested_number);

PatternsAnalysis AnalyzePatterns(const data::DrawStore& store, int tested_number);

}  // namespace model
