#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/screen_state.h"

namespace app {

// The draw picked on a date selector, read by the screen opened from it. Each selector sets it
// when it opens; until then nothing is selected.
struct DateSelectionState {
  int selected_draw = 0;    // the selected draw, 0..TotalDraws-1 (TotalDraws: the next draw)
  int selected_record = 0;  // entry selector only: recent-window record 1..183
  int draw_limit = 0;       // chart and graph selectors: selectable draws are 0..draw_limit-1
  int new_draw_offset = 0;  // entry selector only: the draw index of the slot for the next draw
  int new_draw_day = 0;     // entry selector only: the day the next draw is entered for
  // The texts of the selection on display, stored by every redraw of the selector's panel.
  std::string selected_date_text;
  std::string selected_count_text;

  friend bool operator==(const DateSelectionState&, const DateSelectionState&) = default;
};

// The state every screen shares, for the whole run.
struct AnalyzerState {
  int screen_state = kMainScreen;  // a ScreenState
  int tested_number = 1;           // 1..70
  int period = 0;                  // 1..6 once a screen has set it
  std::array<std::uint8_t, 10> random_set{};
  int random_count = 9;
  // How many numbers the last generation drew, so that reopening the random generator after a
  // smaller set never shows stale entries beside new ones.
  int random_set_size = 10;
  // Whether the Random Generator showed its set in this run, so that a ticket can start from it.
  bool random_set_shown = false;
  DateSelectionState selection;
  // The pending click of the Patterns and data-entry screens; -1 means none.
  int click_x = 0;
  int click_y = -1;
  // The last accepted click of the Conjunction Analyzer; 1000 means none to apply.
  int conjunction_click_x = 1000;
  // Whether the charts of counts show what chance alone would draw; kept between starts.
  bool chance_bands = false;
};

}  // namespace app
