#pragma once

#include "app/analyzer_state.h"
#include "data/draw_store.h"

namespace archive {

// The selection a selector opens with, for a store of `total_draws` draws whose next draw falls
// on `next_day`: the last draw on the chart selector, the last stored record on the entry
// selector, the first draw on the graph selector. Other states give an empty selection.
app::DateSelectionState StartSelection(int screen_state, int total_draws, int next_day);

// The recent-window records the entry selector can reach. The first is above 1 only while the
// store holds fewer than 182 draws; the slot for the next draw (183) is left out once the store
// is full.
int FirstSelectableRecord(const app::DateSelectionState& selection);
int LastSelectableRecord(const app::DateSelectionState& selection);

// Applies a navigation command (a selector's navigation button, a "Go Back" or "Go Forward"
// item) on selector state 5, 7 or 8, clamping every move to the
// selectable range except the single steps, which do nothing at the edge. Returns whether the
// command navigates on that state; the panel is then redrawn even when nothing moved. Any other
// state (a screen open over the selector) or command returns false and changes nothing.
bool Navigate(app::DateSelectionState& selection, int command, int screen_state);

// The entry selector's selection after a draw was stored: the limits follow the store's
// `total_draws` and `next_day`, and the selected draw stays, so a draw just added is now the last
// stored record. A draw the store no longer reaches (after reloading a store another copy saved)
// gives the nearest selectable record.
void FollowStore(app::DateSelectionState& selection, int total_draws, int next_day);

// On the entry selector (state 7), a day picked in the calendar after the last draw of `store`
// becomes the day of the new draw, the days between it and the last draw days without a draw;
// so does a day without a draw between the first and the last draw, which the new draw fills.
// Returns whether the day was taken; any other day or state changes nothing.
bool PickNewDrawDay(app::DateSelectionState& selection, int day, const data::DrawStore& store,
                    int screen_state);

// After the store changed, selects the draw on `day` when the entry selector reaches it.
void SelectDrawOnDay(app::DateSelectionState& selection, const data::DrawStore& store, int day);

}  // namespace archive
