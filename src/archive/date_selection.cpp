/*
 * Moves the selection of a date selector through the stored draws and keeps it in range. The same
 * draw has two numbers here: a zero-based index into the whole store, and a record in the recent
 * window, where 182 is the last stored draw and 183 the slot for the next one. The entry selector
 * changes the record and derives the index as new_draw_offset - 183 + record, while the chart and
 * graph selectors move the index alone. The limits are copies of the store's count and next day,
 * so FollowStore has to run after the store changes, before the next move or pick.
 */
#include "archive/date_selection.h"

#include <algorithm>
#include <optional>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "resources/command_ids.h"

namespace archive {

namespace {

constexpr int kLastStoredRecord = data::DrawStore::kRingSlots;
constexpr int kNewDrawRecord = data::DrawStore::kNewDrawSlot;

// The distances of the "Go Back" and "Go Forward" items, in the order of their ids.
constexpr int kMenuSteps[] = {100, 200, 500, 1000};

// The distance of an item of `items`, or 0 for any other command.
int MenuStep(int command, resources::CommandRange items) {
  // The offset within the range indexes the table directly, so a range passed here must not be
  // longer than the four steps.
  return items.Contains(command) ? kMenuSteps[items.Offset(command)] : 0;
}

bool NavigateArchive(app::DateSelectionState& s, int command) {
  const int last = s.draw_limit - 1;
  int& draw = s.selected_draw;
  switch (command) {
    case resources::kOneDrawBack:
      if (draw > 0) --draw;
      return true;
    case resources::kOneDrawAhead:
      if (draw < last) ++draw;
      return true;
    case resources::kEightDrawsBack:
      draw = draw > 7 ? draw - 8 : 0;
      return true;
    case resources::kEightDrawsAhead:
      // With 100 draws, index 91 moves to 99, while 92 and above go straight to the last index,
      // 99.
      draw = draw < s.draw_limit - 8 ? draw + 8 : last;
      return true;
    case resources::kFirstEnteredDraw:
      draw = 0;
      return true;
    case resources::kLastEnteredDraw:
      draw = last;
      return true;
  }
  // A step of 0 means the command is not in the range, so it falls through to the next test
  // instead of counting as a move.
  if (const int back = MenuStep(command, resources::kGoBackCommands); back > 0) {
    draw = draw >= back ? draw - back : 0;
    return true;
  }
  if (const int ahead = MenuStep(command, resources::kGoForwardCommands); ahead > 0) {
    // With 1000 draws, 100 ahead of index 850 gives 950, but 200 ahead would give 1050 and stops
    // at 999.
    draw = draw + ahead < s.draw_limit ? draw + ahead : last;
    return true;
  }
  return false;
}

// Moves SelectedRecord; SelectedDraw follows it afterwards.
bool NavigateRecords(app::DateSelectionState& s, int command) {
  const int first = FirstSelectableRecord(s);
  const int last = LastSelectableRecord(s);
  int& record = s.selected_record;
  switch (command) {
    case resources::kOneDrawBack:
      if (record > first) --record;
      return true;
    case resources::kOneDrawAhead:
      if (record < last) ++record;
      return true;
    case resources::kEightDrawsBack:
      record = record - 8 >= first ? record - 8 : first;
      return true;
    case resources::kEightDrawsAhead:
      record = record + 8 <= last ? record + 8 : last;
      return true;
    case resources::kLastEnteredDraw:
      // This goes to the last stored draw even when the slot for the next draw is selectable; only
      // the steps ahead reach that slot.
      record = kLastStoredRecord;
      return true;
    default:
      return false;
  }
}

}  // namespace

app::DateSelectionState StartSelection(int screen_state, int total_draws, int next_day) {
  app::DateSelectionState s;
  s.draw_limit = total_draws;
  s.new_draw_offset = total_draws;
  s.new_draw_day = next_day;
  switch (screen_state) {
    case app::kChartDateScreen:
      s.selected_draw = total_draws - 1;
      break;
    case app::kEntryDateScreen:
      s.selected_record = kLastStoredRecord;
      s.selected_draw = total_draws - 1;
      break;
    case app::kGraphDateScreen:
      s.selected_draw = 0;
      break;
    default:
      // A fresh state is returned, so the limits filled in above are dropped as well.
      return app::DateSelectionState{};
  }
  return s;
}

// With 50 draws the first record is 183 - 50 = 133, which is index 0; from 182 draws on the result
// is 1.
int FirstSelectableRecord(const app::DateSelectionState& selection) {
  // Records before the first draw come from ring slots that never received one.
  return std::max(1, kNewDrawRecord - selection.new_draw_offset);
}

int LastSelectableRecord(const app::DateSelectionState& selection) {
  // A full store cannot take another draw, and its next day lies beyond the calendar.
  const bool room = selection.new_draw_offset < data::DrawStore::kMaxDraws &&
                    selection.new_draw_day <= data::DrawStore::kLastDay;
  return room ? kNewDrawRecord : kLastStoredRecord;
}

bool Navigate(app::DateSelectionState& selection, int command, int screen_state) {
  if (screen_state == app::kChartDateScreen || screen_state == app::kGraphDateScreen) {
    return NavigateArchive(selection, command);
  }
  if (screen_state != app::kEntryDateScreen || !NavigateRecords(selection, command)) return false;
  // With 1000 draws, record 182 gives index 999 and record 183 gives 1000, one past the last
  // stored draw.
  selection.selected_draw = selection.new_draw_offset - kNewDrawRecord + selection.selected_record;
  return true;
}

void FollowStore(app::DateSelectionState& selection, int total_draws, int next_day) {
  selection.draw_limit = total_draws;
  selection.new_draw_offset = total_draws;
  selection.new_draw_day = next_day;
  // The limits above must be set first, because both bounds are computed from them. If index 1000
  // was the new draw and the store now holds 1001, the record becomes 1000 - 1001 + 183 = 182.
  selection.selected_record =
      std::clamp(selection.selected_draw - total_draws + kNewDrawRecord,
                 FirstSelectableRecord(selection), LastSelectableRecord(selection));
  // The index is derived again from the record, since the clamp may have moved it.
  selection.selected_draw = total_draws - kNewDrawRecord + selection.selected_record;
}

bool PickNewDrawDay(app::DateSelectionState& selection, int day, const data::DrawStore& store,
                    int screen_state) {
  if (screen_state != app::kEntryDateScreen || LastSelectableRecord(selection) != kNewDrawRecord) {
    return false;
  }
  // After the last draw any weekday is accepted; only a day inside the history must be one the
  // game is drawn on.
  const bool after_last = day > store.last_day() && day <= data::DrawStore::kLastDay;
  const bool inside_without_draw = day > store.first_day() && day < store.last_day() &&
                                   !store.DrawOnDay(day) &&
                                   store.game().DrawnOnWeekday(data::WeekdayOfOffset(day));
  if (!after_last && !inside_without_draw) return false;
  selection.new_draw_day = day;
  selection.selected_record = kNewDrawRecord;
  // The index is that of the new slot even when the day lies inside the history; only new_draw_day
  // tells where the draw belongs.
  selection.selected_draw = selection.new_draw_offset;
  return true;
}

void SelectDrawOnDay(app::DateSelectionState& selection, const data::DrawStore& store, int day) {
  const std::optional<int> draw = store.DrawOnDay(day);
  if (!draw) return;
  // The offset must already match the store. With 1000 draws, index 900 is record 83, while index
  // 800 would be -17 and leaves the selection as it was.
  const int record = *draw - selection.new_draw_offset + kNewDrawRecord;
  if (record < FirstSelectableRecord(selection) || record > kLastStoredRecord) return;
  selection.selected_record = record;
  selection.selected_draw = *draw;
}

}  // namespace archive
