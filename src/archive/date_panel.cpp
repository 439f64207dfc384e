#include "archive/date_panel.h"

#include "data/calendar.h"
#include "data/today.h"
#include "platform/text/number_to_width.h"

namespace archive {

namespace {

bool ReadsRecentWindow(int screen_state) {
  return screen_state == app::kEntryDateScreen || screen_state == app::kDataEntryScreen;
}

// Which days of the calendar show as days without a draw: those inside the history, and on the
// slot for the next draw those between the last draw and the day picked for it.
class GrayDays {
 public:
  // Away from the next-draw slot the limit is the last draw's own day, so no later day can fall
  // below it and none shows gray. The store is held by reference and must outlive this object.
  GrayDays(const data::DrawStore& store, const app::DateSelectionState& selection, int screen_state)
      : store_(store),
        new_draw_day_(ReadsRecentWindow(screen_state) &&
                              selection.selected_record == data::DrawStore::kNewDrawSlot
                          ? selection.new_draw_day
                          : store.last_day()) {}

  bool Holds(int day) const {
    // The picked day itself is not gray: with the last draw on day 100 and day 103 picked, only
    // 101 and 102 are.
    if (day > store_.last_day()) return day < new_draw_day_;
    // The first day and all before it are excluded, so gray starts only inside the history.
    return day > store_.first_day() && !store_.DrawOnDay(day);
  }

 private:
  const data::DrawStore& store_;
  int new_draw_day_;
};

DatePanelCell MakeCell(const data::CalendarDate& date, int selected_day, int today,
                       const std::string& day_text, const GrayDays& without, int row, int column) {
  const std::string t = data::MonthGridCell(date.year, date.month, row, column);
  DatePanelCell cell;
  cell.text = t == "  " ? std::string(5, ' ') : " " + t + " ";
  cell.framed = t == day_text;
  if (t != "  ") {
    cell.day = selected_day - date.day + std::stoi(t);
    cell.without_draw = without.Holds(*cell.day);
    cell.today = *cell.day == today;
  }
  cell.text_position = {40 * column - 12, 36 * row + 60};
  cell.frame_from = {40 * column - 15, 36 * row + 55};
  cell.frame_to = {40 * column + 14, 36 * row + 80};
  return cell;
}

// The numbers on display; a selection outside the store shows zeros rather than reading past it.
data::Draw SelectedNumbers(const data::DrawStore& store, const app::DateSelectionState& selection,
                           int screen_state) {
  if (ReadsRecentWindow(screen_state)) {
    const int record = selection.selected_record;
    if (record < 1 || record > data::DrawStore::kNewDrawSlot) return data::Draw{};
    return store.RecentRecord(record);
  }
  const int row = selection.selected_draw;
  if (row < 0 || row >= store.total_draws()) return data::Draw{};
  return store.ArchiveRow(row);
}

DatePanelBox MakeBox(int i, int number, bool bonus) {
  DatePanelBox box;
  box.text.assign(1, ' ').append(platform::NumberToWidth(number, 2)).append(1, ' ');
  box.bonus = bonus;
  box.frame_from = DateBoxFrameFrom(i, bonus);
  box.frame_to = DateBoxFrameTo(i, bonus);
  box.text_position = {box.frame_from.x + 7, box.frame_from.y + 11};
  return box;
}

// The bonus numbers of the selection, none outside the store.
data::Bonus SelectedBonus(const data::DrawStore& store, const app::DateSelectionState& selection,
                          int screen_state) {
  const int draw = ReadsRecentWindow(screen_state) ? store.DrawOfRecord(selection.selected_record)
                                                   : selection.selected_draw;
  if (draw < 0 || draw >= store.total_draws()) return data::Bonus{};
  if (ReadsRecentWindow(screen_state) &&
      (selection.selected_record < 1 ||
       selection.selected_record >= data::DrawStore::kNewDrawSlot)) {
    return data::Bonus{};
  }
  return store.BonusOf(draw);
}

}  // namespace

// Accepts any index, also outside the history. With 200 draws, index 200 is the day picked for the
// next draw, 202 is two days after it, and -3 is three days before the first draw. In an empty
// store index 0 already means the picked day.
int SelectedDay(const data::DrawStore& store, const app::DateSelectionState& selection) {
  const int draw = selection.selected_draw;
  if (draw >= 0 && draw < store.total_draws()) return store.DayOfDraw(draw);
  // The slot for the next draw; a selection before the first draw counts back from it.
  if (draw >= store.total_draws()) return selection.new_draw_day + draw - store.total_draws();
  return store.first_day() + draw;
}

DatePanel ComputeDatePanel(const data::DrawStore& store, const app::DateSelectionState& selection,
                           int screen_state) {
  const int day = SelectedDay(store, selection);
  const data::CalendarDate date = data::OffsetToDate(day);
  DatePanel panel;
  panel.centered_date_text = data::CenteredDateText(day);
  panel.selected_date_text = data::DateText(day);
  panel.selected_count_text = data::DrawCountText(day, selection.selected_draw + 1);
  panel.month_title = data::MonthTitle(date.year, date.month);
  const std::string day_text = data::DayText(date.day);
  const GrayDays without(store, selection, screen_state);
  const int today = data::TodayOffset();
  for (int row = 1; row <= kCalendarRows; ++row) {
    for (int column = 1; column <= kCalendarColumns; ++column) {
      panel.cells[static_cast<std::size_t>((row - 1) * kCalendarColumns + column - 1)] =
          MakeCell(date, day, today, day_text, without, row, column);
    }
  }
  const data::Draw numbers = SelectedNumbers(store, selection, screen_state);
  const data::Game& game = store.game();
  for (int i = 0; i < game.drawn; ++i) {
    panel.boxes.push_back(MakeBox(i, numbers[static_cast<std::size_t>(i)], false));
  }
  const data::Bonus bonus = SelectedBonus(store, selection, screen_state);
  for (int i = 0; i < game.bonus; ++i) {
    panel.boxes.push_back(MakeBox(i, bonus[static_cast<std::size_t>(i)], true));
  }
  return panel;
}

platform::Point DateBoxFrameFrom(int i, bool bonus) {
  if (bonus) return {574, 125 + 40 * i};
  return {374 + 40 * (i % 5), 125 + 40 * (i / 5)};
}
platform::Point DateBoxFrameTo(int i, bool bonus) {
  const platform::Point from = DateBoxFrameFrom(i, bonus);
  return {from.x + 36, from.y + 36};
}

// A selector and the screen opened from it share one prompt, so the text stays the same when the
// state moves between the two. Any other state gets an empty prompt.
DatePrompt PromptFor(int screen_state) {
  switch (screen_state) {
    case app::kChartDateScreen:
    case app::kFrequencyChartScreen:
      return {"Select End-Date for the Chart using Calendar", {330, 290}};
    case app::kEntryDateScreen:
    case app::kDataEntryScreen:
      return {"Please use Calendar to Select the Date", {350, 290}};
    case app::kGraphDateScreen:
    case app::kTrendGraphScreen:
      return {"Select Start-Date for the Graph using Calendar", {324, 290}};
    default:
      return {};
  }
}

}  // namespace archive
