#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace app {

// Which screen is in front.
inline constexpr int kMainScreen = 0;
inline constexpr int kFirstSecondLevelScreen = 11;

// The selection of the date selectors, read by the screens opened from them.
struct DateSelectionState {
  int selected_draw = 0;      // a day offset
  int selected_record = 182;  // the recent-window record, on the data-entry selector
  int draw_limit = 420;       // selectable draws on the chart and graph selectors
  int new_draw_offset = 420;  // day offset of the slot for the next draw
  std::string selected_date_text;
  std::string selected_count_text;
};

// The state every screen shares, for the whole run.
struct AnalyzerState {
  int screen_state = kMainScreen;  // 0..13
  int tested_number = 1;           // 1..70
  int period = 0;                  // 1..6 once a screen has set it
  std::array<std::uint8_t, 10> random_set{};
  int random_count = 9;
  // How many numbers the last generation drew, so that reopening the random generator after a
  // smaller set never shows stale entries beside new ones.
  int random_set_size = 10;
  DateSelectionState selection;
  // The pending click of the Patterns and data-entry screens; -1 means none.
  int click_x = 0;
  int click_y = -1;
  // The last accepted click of the Conjunction Analyzer; 1000 means none to apply.
  int conjunction_click_x = 1000;
};

}  // namespace app
