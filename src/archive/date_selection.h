#pragma once

namespace archive {

// Screen states of the three date selectors, and of the screens opened over them.
inline constexpr int kChartDateState = 5;
inline constexpr int kEntryDateState = 7;
inline constexpr int kGraphDateState = 8;
inline constexpr int kFrequencyChartState = 11;
inline constexpr int kTrendGraphState = 12;
inline constexpr int kDataEntryState = 13;

// Navigation commands of the selectors' buttons and of the "Go Back" / "Go Forward" menus.
inline constexpr int kOneDrawBack = 1024;
inline constexpr int kOneDrawAhead = 1025;
inline constexpr int kEightDrawsBack = 1026;
inline constexpr int kEightDrawsAhead = 1027;
inline constexpr int kFirstEnteredDraw = 1028;
inline constexpr int kLastEnteredDraw = 1029;
inline constexpr int kGoBack100 = 301;
inline constexpr int kGoBack200 = 302;
inline constexpr int kGoBack500 = 303;
inline constexpr int kGoBack1000 = 304;
inline constexpr int kGoForward100 = 401;
inline constexpr int kGoForward200 = 402;
inline constexpr int kGoForward500 = 403;
inline constexpr int kGoForward1000 = 404;

// The draw picked on a date selector, shared with the screen opened from it.
struct DateSelection {
  int selected_draw = 0;    // day offset of the selected draw
  int selected_record = 0;  // entry selector only: recent-window record 1..183
  int draw_limit = 0;       // chart and graph selectors: selectable draws are 0..draw_limit-1
  int new_draw_offset = 0;  // entry selector only: day offset of the slot for the next draw

  friend bool operator==(const DateSelection&, const DateSelection&) = default;
};

// The selection a selector opens with, for a store of `total_draws` draws: the last draw on the
// chart selector, the last stored record on the entry selector, the first draw on the graph
// selector. Other states give an empty selection.
DateSelection StartSelection(int screen_state, int total_draws);

// The recent-window records the entry selector can reach. The first is above 1 only while the
// store holds fewer than 182 draws; the slot for the next draw (183) is left out once the store
// is full.
int FirstSelectableRecord(const DateSelection& selection);
int LastSelectableRecord(const DateSelection& selection);

// Applies a navigation command on selector state 5, 7 or 8, clamping every move to the
// selectable range except the single steps, which do nothing at the edge. Returns whether the
// command navigates on that state; the panel is then redrawn even when nothing moved. Any other
// state (a screen open over the selector) or command returns false and changes nothing.
bool Navigate(DateSelection& selection, int command, int screen_state);

}  // namespace archive
