#include "archive/data_entry_window.h"

#include <algorithm>
#include <string>

#include "app/application.h"
#include "app/command_table.h"
#include "app/draw/colors.h"
#include "app/draw/draw_frame.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/message_box.h"
#include "archive/date_selection.h"
#include "archive/entry_question.h"
#include "data/today.h"
#include "platform/text/number_to_width.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using platform::PenStyle;

constexpr int kGridRows = kEntryGridRows;

// Red round a number of the draw, blue round a bonus number.
platform::Color SelectionColor(const EntrySlots& slots, int number) {
  return slots.IsBonus(number) ? app::kBlue : app::kRed;
}

void DrawCellFrame(platform::DeviceContext& dc, const EntryCell& cell, platform::Color color) {
  app::DrawFrame(dc, cell.frame_from.x, cell.frame_from.y, cell.frame_to.x, cell.frame_to.y, 4,
                 color);
}

void PaintGridRow(platform::DeviceContext& dc, const EntryGrid& grid, int row,
                  const EntrySlots& slots) {
  for (int column = 0; column < grid.columns; ++column) {
    const EntryCell cell = EntryCellOf(kGridRows * column + row + 1, grid);
    if (cell.number > grid.pool) continue;
    dc.TextOut(cell.text_position.x, cell.text_position.y, platform::NumberToWidth(cell.number, 2));
    if (slots.Contains(cell.number) || slots.IsBonus(cell.number)) {
      DrawCellFrame(dc, cell, SelectionColor(slots, cell.number));
    }
  }
}

// Row by row: its upper line, the column line of the same index, then its cells. A last column
// of fewer than ten numbers closes under its last number.
void PaintNumberGrid(platform::DeviceContext& dc, const EntryGrid& grid, const EntrySlots& slots) {
  const int right = grid.LineX(grid.columns);
  const int short_rows = grid.pool - kGridRows * (grid.columns - 1);
  const int short_bottom = 37 * short_rows + 42;
  for (int i = 0; i <= kGridRows; ++i) {
    const int y = 37 * i + 42;
    // The last full column's line ends the rows the short column does not reach.
    const int row_right = i > short_rows ? grid.LineX(grid.columns - 1) : right;
    app::DrawLine(dc, grid.LineX(0) + 3, y, row_right - 3, y, PenStyle::kSolid, 3, app::kDarkBlue);
    if (i <= grid.columns) {
      const int bottom = i == grid.columns && short_rows < kGridRows ? short_bottom : 412;
      app::DrawLine(dc, grid.LineX(i), 42, grid.LineX(i), bottom, PenStyle::kSolid, 3,
                    app::kDarkBlue);
    }
    if (i < kGridRows) PaintGridRow(dc, grid, i, slots);
  }
}

void PaintInstructions(platform::DeviceContext& dc) {
  app::DrawPanel(dc, 362, 297, 631, 361, 5, app::kRed);
  dc.TextOut(43, 8, "Entering New or Changing Old Data");
  dc.TextOut(377, 306, "Use  Left Mouse Button  to  Select  or");
  dc.TextOut(377, 321, "Deselect  Numbers.    Unwanted  Old");
  dc.TextOut(377, 336, "Numbers Should be First Deselected.");
  dc.TextOut(385, 80, "Enter New Data for:");
}

void PaintSlotFrames(platform::DeviceContext& dc, const EntrySlots& slots) {
  const bool with_bonus = slots.bonus_count() > 0;
  for (int k = 0; k < slots.count(); ++k) {
    const platform::Point from = SlotBoxFrameFrom(k, with_bonus);
    const platform::Point to = SlotBoxFrameTo(k, with_bonus);
    app::DrawFrame(dc, from.x, from.y, to.x, to.y, 3, app::kBlue);
  }
  for (int k = 0; k < slots.bonus_count(); ++k) {
    const platform::Point from = BonusBoxFrameFrom(k);
    const platform::Point to = BonusBoxFrameTo(k);
    app::DrawFrame(dc, from.x, from.y, to.x, to.y, 3, app::kRed);
  }
}

// The record's draw and its bonus numbers as the slots start.
EntrySlots SlotsOfRecord(const data::DrawStore& store, int record) {
  const int draw = store.DrawOfRecord(record);
  const data::Bonus bonus =
      draw >= 0 && draw < store.total_draws() ? store.BonusOf(draw) : data::Bonus{};
  return EntrySlots(store.RecentRecord(record), store.game(), bonus);
}

}  // namespace

DataEntryWindow::DataEntryWindow(app::Application& app, platform::Window& parent,
                                 const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row),
      slots_(app.store().game()),
      grid_(EntryGridOf(app.store().game().pool)) {
  AddButton(resources::kSaveNewDataButton, "Save New Data and Exit", 360, 4, 273, 70);
  AddButton(resources::kLeaveSecondLevelButton, "Exit without Saving", 360, 366, 273, 70);
  const int record = state().selection.selected_record;
  if (record >= 1 && record <= data::DrawStore::kNewDrawSlot) {
    slots_ = SlotsOfRecord(app.store(), record);
  }
  SetUpScreenFrame();
}

void DataEntryWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawScreenFrame(dc, app::kRed);
  dc.SetTextColor(app::kDarkBlue);
  PaintNumberGrid(dc, grid_, slots_);
  PaintInstructions(dc);
  dc.SetTextColor(app::kYellow);
  dc.TextOut(385, 100, state().selection.selected_date_text);
  PaintSlotFrames(dc, slots_);
  DrawEntrySlots(dc);
}

bool DataEntryWindow::OnCommand(int id) {
  // Runs before the shared table, which would take the save button's id for a screen opener.
  static constexpr app::CommandEntry<void (DataEntryWindow::*)()> kCommands[] = {
      {resources::OneCommand(resources::kSaveNewDataButton), &DataEntryWindow::SaveNewDataAndExit},
      {resources::OneCommand(resources::kApplyEntryClick), &DataEntryWindow::ApplyEntryClick},
  };
  return app::RunCommand(kCommands, *this, id) || app::ScreenWindow::OnCommand(id);
}

void DataEntryWindow::OnLeftButtonDown(platform::Point client) {
  // A click beside the grid is ignored and leaves the pending one as it was.
  if (!EntryCellAt(client.x, client.y, grid_)) return;
  state().click_x = client.x;
  state().click_y = client.y;
  app().SendInternalCommand(resources::kApplyEntryClick);
}

bool DataEntryWindow::OnKeyDown(platform::Key key) {
  using platform::Key;
  if (key == Key::kSpace) {
    ToggleByKey();
    return true;
  }
  // Up and Down go along a column of ten, Left and Right across to the neighbouring column.
  const EntryCell cell = EntryCellOf(cursor_, grid_);
  int column = cell.column;
  int row = cell.row;
  if (key == Key::kUp) row = std::max(row - 1, 0);
  if (key == Key::kDown) row = std::min(row + 1, kGridRows - 1);
  if (key == Key::kLeft) column = std::max(column - 1, 0);
  if (key == Key::kRight) column = std::min(column + 1, grid_.columns - 1);
  if (key != Key::kUp && key != Key::kDown && key != Key::kLeft && key != Key::kRight) {
    return false;
  }
  keys_.MarkUsed();
  keys_.ForgetTyped();
  // A short last column stops the cursor at the pool's last number.
  cursor_ = std::min(kGridRows * column + row + 1, grid_.pool);
  return true;
}

bool DataEntryWindow::OnCharacter(char c) {
  if (!app::IsDigit(c)) return ScreenWindow::OnCharacter(c);
  keys_.Type(c, grid_.pool);
  return true;
}

void DataEntryWindow::ToggleByKey() {
  keys_.MarkUsed();
  if (keys_.typed() > 0) cursor_ = keys_.typed();
  keys_.ForgetTyped();
  // Exactly what a click on the cell does.
  OnLeftButtonDown(EntryCellOf(cursor_, grid_).text_position);
}

// Inside the cell, between its grid lines and its selection frame.
platform::Rect DataEntryWindow::KeyboardCursor() const {
  if (!keys_.used()) return {};
  const EntryCell cell = EntryCellOf(cursor_, grid_);
  const int line = grid_.LineX(cell.column);
  return platform::Rect{line + 3, 37 * cell.row + 45, line + grid_.column_width - 1,
                        37 * cell.row + 78};
}

void DataEntryWindow::ApplyEntryClick() {
  const std::optional<EntryCell> cell = EntryCellAt(state().click_x, state().click_y, grid_);
  if (!cell) return;
  const ToggleResult result = slots_.Toggle(cell->number);
  if (result != ToggleResult::kRefused) {
    platform::DeviceContext dc = RedrawContext();
    // Light gray wipes the frame of a number just deselected.
    DrawCellFrame(dc, *cell,
                  result == ToggleResult::kDeselected ? app::kLightGray
                                                      : SelectionColor(slots_, cell->number));
  }
  RedrawEntrySlots();
}

void DataEntryWindow::RedrawEntrySlots() {
  platform::DeviceContext dc = RedrawContext();
  DrawEntrySlots(dc);
}

void DataEntryWindow::DrawEntrySlots(platform::DeviceContext& dc) const {
  for (int k = 0; k < slots_.count(); ++k) {
    const platform::Point at = SlotBoxTextPosition(k, slots_.bonus_count() > 0);
    dc.SetTextColor(slots_.BoxColor(k));
    dc.TextOut(at.x, at.y, slots_.BoxText(k));
  }
  for (int k = 0; k < slots_.bonus_count(); ++k) {
    const platform::Point at = BonusBoxTextPosition(k);
    dc.SetTextColor(slots_.BonusBoxColor(k));
    dc.TextOut(at.x, at.y, slots_.BonusBoxText(k));
  }
  dc.SetTextColor(slots_.MessageColor());
  dc.TextOut(EntrySlots::kMessagePosition.x, EntrySlots::kMessagePosition.y, slots_.MessageText());
}

void DataEntryWindow::SaveNewDataAndExit() {
  if (!slots_.IsValid()) return;
  const app::DateSelectionState& selection = state().selection;
  if (selection.selected_record == data::DrawStore::kNewDrawSlot) {
    if (const std::optional<std::string> question =
            NewDrawQuestion(app().store(), selection.new_draw_day, data::TodayOffset())) {
      app::ShowQuestionBox(app().desktop(), *this, app::kSaveEntryCaption, *question, {"Yes", "No"},
                           [this](int button) {
                             if (button == 1) SaveAndExit();
                           });
      return;
    }
  }
  SaveAndExit();
}

void DataEntryWindow::SaveAndExit() {
  std::string error;
  const int day = state().selection.new_draw_day;
  const bool new_draw = state().selection.selected_record == data::DrawStore::kNewDrawSlot;
  const app::EntrySaveResult saved = app().StoreEnteredDraw(
      state().selection.selected_record, day, slots_.ToDraw(), &error, slots_.ToBonus());
  if (saved == app::EntrySaveResult::kNotSaved) {
    app::ShowMessageBox(app().desktop(), *this, app::kSaveEntryCaption,
                        "The draw was not saved. " + error);
    return;
  }
  app::ScreenWindow::OnCommand(resources::kLeaveSecondLevelButton);
  // The selector beneath is in front again: show it the draw just stored, or the draws another
  // copy saved.
  FollowStore(state().selection, app().store().total_draws(), app().store().NextDrawDay());
  // A day without a draw just filled inside the history stays the one selected.
  if (new_draw) SelectDrawOnDay(state().selection, app().store(), day);
  app().SendInternalCommand(resources::kRedrawDatePanel);
  if (saved == app::EntrySaveResult::kHistoryChanged) {
    if (platform::Window* selector = app().desktop().front_window()) {
      app::ShowMessageBox(app().desktop(), *selector, app::kSaveEntryCaption, error);
    }
  }
}

std::optional<int> DataEntryWindow::NumberAt(platform::Point client) const {
  const std::optional<EntryCell> cell = EntryCellAt(client.x, client.y, grid_);
  if (!cell) return std::nullopt;
  return cell->number;
}

}  // namespace archive
