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

// The rows of the pattern grid for a pool: number n's strokes run down from y = Top(n) for
// pitch - 1 pixels, a blank pixel row between two numbers. The 350 pixel rows from y 19 that the
// built-in game's 70 numbers fill 5 apart take any pool at the widest whole pitch that fits,
// centred in them.
struct PatternRows {
  int first_top = 19;
  int pitch = 5;
  int pool = 70;

  int Top(int number) const { return first_top + pitch * (number - 1); }
};
PatternRows PatternRowsOf(int pool);

// The number of 1..pool a pending ClickY selects when the redraw applies it, after which ClickY
// becomes kNoPendingClick: the band of a row's strokes and the blank row above them. Nothing
// above the first band (y = 18 for 70 numbers, which stays pending and never selects), for
// kNoPendingClick, and for any y a click cannot leave pending.
std::optional<int> PatternsNumberAt(int click_y, int pool);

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
  // y = Top(n) to Top(n) + pitch - 1 (5n + 14 to 5n + 18 for 70 numbers). The empty places of a
  // never-filled record are skipped.
  std::vector<PatternStroke> strokes;
};

std::string IndicatedNumberText(int tested_number);

PatternsAnalysis AnalyzePatterns(const data::DrawStore& store, int tested_number);

}  // namespace model
