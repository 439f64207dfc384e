#pragma once

#include "app/analyzer_state.h"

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

// Whether `command` is one of the navigation commands above, on whichever selector it exists.
bool IsNavigationCommand(int command);

// The selection a selector opens with, for a store of `total_draws` draws: the last draw on the
// chart selector, the last stored record on the entry selector, the first draw on the graph
// selector. Other states give an empty selection.
app::DateSelectionState StartSelection(int screen_state, int total_draws);

// The recent-window records the entry selector can reach. The first is above 1 only while the
// store holds fewer than 182 draws; the slot for the next draw (183) is left out once the store
// is full.
int FirstSelectableRecord(const app::DateSelectionState& selection);
int LastSelectableRecord(const app::DateSelectionState& selection);

// Applies a navigation command on selector state 5, 7 or 8, clamping every move to the
// selectable range except the single steps, which do nothing at the edge. Returns whether the
// command navigates on that state; the panel is then redrawn even when nothing moved. Any other
// state (a screen open over the selector) or command returns false and changes nothing.
bool Navigate(app::DateSelectionState& selection, int command, int screen_state);

// The entry selector's selection after a draw was stored: the limits follow the store's
// `total_draws`, and the selected day stays, so a draw just added is now the last stored record.
// A day the store no longer reaches (after reloading a store another copy saved) gives the
// nearest selectable record.
void FollowStore(app::DateSelectionState& selection, int total_draws);

}  // namespace archive
