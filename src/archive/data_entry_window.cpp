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

constexpr int kGridRows = 10;
constexpr int kGridColumns = 7;

void DrawCellFrame(platform::DeviceContext& dc, const EntryCell& cell, platform::Color color) {
  app::DrawFrame(dc, cell.frame_from.x, cell.frame_from.y, cell.frame_to.x, cell.frame_to.y, 4,
                 color);
}

void PaintGridRow(platform::DeviceContext& dc, int row, const EntrySlots& slots) {
  for (int column = 0; column < kGridColumns; ++column) {
    const EntryCell cell = EntryCellOf(kGridRows * column + row + 1);
    dc.TextOut(cell.text_position.x, cell.text_position.y, platform::NumberToWidth(cell.number, 2));
    if (slots.Contains(cell.number)) DrawCellFrame(dc, cell, app::kRed);
  }
}

// Row by row: its upper line, the column line of the same index, then its seven cells.
void PaintNumberGrid(platform::DeviceContext& dc, const EntrySlots& slots) {
  for (int i = 0; i <= kGridRows; ++i) {
    app::DrawLine(dc, 47, 37 * i + 42, 314, 37 * i + 42, PenStyle::kSolid, 3, app::kDarkBlue);
    if (i <= kGridColumns) {
      app::DrawLine(dc, 39 * i + 44, 42, 39 * i + 44, 412, PenStyle::kSolid, 3, app::kDarkBlue);
    }
    if (i < kGridRows) PaintGridRow(dc, i, slots);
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

void PaintSlotFrames(platform::DeviceContext& dc) {
  for (int k = 0; k < EntrySlots::kSlots; ++k) {
    const platform::Point from = SlotBoxFrameFrom(k);
    const platform::Point to = SlotBoxFrameTo(k);
    app::DrawFrame(dc, from.x, from.y, to.x, to.y, 3, app::kBlue);
  }
}

}  // namespace

DataEntryWindow::DataEntryWindow(app::Application& app, platform::Window& parent,
                                 const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddButton(resources::kSaveNewDataButton, "Save New Data and Exit", 360, 4, 273, 70);
  AddButton(resources::kLeaveSecondLevelButton, "Exit without Saving", 360, 366, 273, 70);
  const int record = state().selection.selected_record;
  if (record >= 1 && record <= data::DrawStore::kNewDrawSlot) {
    slots_ = EntrySlots(app.store().RecentRecord(record));
  }
  SetUpScreenFrame();
}

void DataEntryWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawScreenFrame(dc, app::kRed);
  dc.SetTextColor(app::kDarkBlue);
  PaintNumberGrid(dc, slots_);
  PaintInstructions(dc);
  dc.SetTextColor(app::kYellow);
  dc.TextOut(385, 100, state().selection.selected_date_text);
  PaintSlotFrames(dc);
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
  if (!EntryCellAt(client.x, client.y)) return;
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
  const EntryCell cell = EntryCellOf(cursor_);
  int column = cell.column;
  int row = cell.row;
  if (key == Key::kUp) row = std::max(row - 1, 0);
  if (key == Key::kDown) row = std::min(row + 1, kGridRows - 1);
  if (key == Key::kLeft) column = std::max(column - 1, 0);
  if (key == Key::kRight) column = std::min(column + 1, kGridColumns - 1);
  if (key != Key::kUp && key != Key::kDown && key != Key::kLeft && key != Key::kRight) {
    return false;
  }
  keys_.MarkUsed();
  keys_.ForgetTyped();
  cursor_ = kGridRows * column + row + 1;
  return true;
}

bool DataEntryWindow::OnCharacter(char c) {
  if (!app::IsDigit(c)) return ScreenWindow::OnCharacter(c);
  keys_.Type(c);
  return true;
}

void DataEntryWindow::ToggleByKey() {
  keys_.MarkUsed();
  if (keys_.typed() > 0) cursor_ = keys_.typed();
  keys_.ForgetTyped();
  // Exactly what a click on the cell does.
  OnLeftButtonDown(EntryCellOf(cursor_).text_position);
}

// Inside the cell, between its grid lines and its selection frame.
platform::Rect DataEntryWindow::KeyboardCursor() const {
  if (!keys_.used()) return {};
  const EntryCell cell = EntryCellOf(cursor_);
  return platform::Rect{39 * cell.column + 47, 37 * cell.row + 45, 39 * cell.column + 82,
                        37 * cell.row + 78};
}

void DataEntryWindow::ApplyEntryClick() {
  const std::optional<EntryCell> cell = EntryCellAt(state().click_x, state().click_y);
  if (!cell) return;
  const ToggleResult result = slots_.Toggle(cell->number);
  if (result != ToggleResult::kRefused) {
    platform::DeviceContext dc = RedrawContext();
    // Light gray wipes the red frame of a number just deselected.
    DrawCellFrame(dc, *cell, result == ToggleResult::kSelected ? app::kRed : app::kLightGray);
  }
  RedrawEntrySlots();
}

void DataEntryWindow::RedrawEntrySlots() {
  platform::DeviceContext dc = RedrawContext();
  DrawEntrySlots(dc);
}

void DataEntryWindow::DrawEntrySlots(platform::DeviceContext& dc) const {
  for (int k = 0; k < EntrySlots::kSlots; ++k) {
    const platform::Point at = SlotBoxTextPosition(k);
    dc.SetTextColor(slots_.BoxColor(k));
    dc.TextOut(at.x, at.y, slots_.BoxText(k));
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
  const app::EntrySaveResult saved =
      app().StoreEnteredDraw(state().selection.selected_record, day, slots_.ToDraw(), &error);
  if (saved == app::EntrySaveResult::kNotSaved) {
    app::ShowMessageBox(app().desktop(), *this, app::kSaveEntryCaption,
                        "The draw was not saved. " + error);
    return;
  }
  app::ScreenWindow::OnCommand(resources::kLeaveSecondLevelButton);
  // The selector beneath is in front again: show it the draw just stored, or the draws another
  // copy saved.
  FollowStore(state().selection, app().store().total_draws(), app().store().last_day() + 1);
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
  const std::optional<EntryCell> cell = EntryCellAt(client.x, client.y);
  if (!cell || cell->number > app().store().game().pool) return std::nullopt;
  return cell->number;
}

}  // namespace archive
