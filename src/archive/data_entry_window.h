#pragma once

#include "app/number_keys.h"
#include "app/screen_window.h"
#include "archive/entry_slots.h"

namespace archive {

// Screen 13, over the entry date selector: the numbers of the selected draw, or of the next
// one, picked by left clicks on a grid of the game's numbers and saved with "Save New Data and
// Exit". From the keyboard a cursor cell moves with the arrows, and Space toggles its number or the
// one typed just before.
class DataEntryWindow : public app::ScreenWindow {
 public:
  DataEntryWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
  bool OnCommand(int id) override;
  void OnLeftButtonDown(platform::Point client) override;

  bool TakesKeyboardFocus() const override { return true; }
  bool OnKeyDown(platform::Key key) override;
  bool OnCharacter(char c) override;
  platform::Rect KeyboardCursor() const override;
  int KeyboardCursorItem() const override { return cursor_; }

  // Selects or deselects the number under the pending click, then redraws the slots.
  void ApplyEntryClick();
  // The twenty slots and the validity line, through a context of its own.
  void RedrawEntrySlots();
  // Draws those through `dc`: the paint's, clipped, or the redraw's.
  void DrawEntrySlots(platform::DeviceContext& dc) const;

  const EntrySlots& slots() const { return slots_; }

 private:
  // Stores valid input and returns to the selector; with invalid input it does nothing, and a
  // failed save keeps the screen and its input and says why. A new draw on a day after today,
  // or one that leaves days without a draw, is saved only once the user says Yes to it.
  void SaveNewDataAndExit();
  void SaveAndExit();

  // Toggles the number under the cursor, or the number typed, which the cursor then moves to.
  void ToggleByKey();

  EntrySlots slots_;
  EntryGrid grid_;
  int cursor_ = 1;  // the number of the cursor cell
  app::NumberKeys keys_;
};

}  // namespace archive
