#pragma once

#include <string>

#include "app/screen_window.h"
#include "archive/date_panel.h"

namespace archive {

// What the three date selectors share: the calendar and number panel, moving the selection by
// the navigation buttons and menus, and redrawing the panel's changing part on internal command
// 11115. The selection lives in the shared state, where the screen opened over a selector reads
// it.
// What sets one selector apart from the others.
struct SelectorKind {
  const char* view_caption;  // the button that opens the screen over the selector
  bool has_first_entered_draw;
};

class DateSelectorWindow : public app::ScreenWindow {
 public:
  // Keeps the texts of the selection on display for the screens opened from here.
  void ApplyPending() override;
  void Paint(platform::DeviceContext& dc) override;
  bool OnCommand(int id) override;
  // On the entry selector, a click on a day after the last draw, or on a day without a draw
  // inside the history, picks it for the new draw.
  void OnLeftButtonDown(platform::Point client) override;
  // A box of the selected draw's numbers stands for its number.
  std::optional<int> NumberAt(platform::Point client) const override;
  // On the entry selector the arrows pick the new draw's day as a click on the calendar does:
  // Left and Right a day before or after, Up and Down a week; Delete asks to delete the selected
  // draw.
  bool TakesKeyboardFocus() const override;
  bool OnKeyDown(platform::Key key) override;
  // Round the framed day, once a key has moved it.
  platform::Rect KeyboardCursor() const override;

  // Draws the selected date, the month calendar with the selected day framed and the twenty
  // numbers through a context of its own on the whole client area, and keeps the texts of the
  // selection for the screens opened from here.
  void RedrawDatePanel();

 protected:
  // Sets the screen state, adds the buttons, starts the selection and sets up the frame.
  DateSelectorWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row,
                     const SelectorKind& kind);

 private:
  // The buttons, in the order every selector creates them; the entry selector has no "First
  // Entered Draw" and its "Last Entered Draw" spans both columns.
  void AddSelectorButtons(std::string view_caption, bool has_first_entered_draw);

  // The Delete key on the entry selector: asks before the selected draw is deleted; a selection
  // that holds no draw is told so.
  void AskToDeleteSelectedDraw();
  // Deletes the draw of `day`, the recent draws forming again from the store.
  void DeleteDraw(int day);

  // A navigation button or menu item: moves the selection and redraws the panel.
  void MoveSelection(int command);

  // The panel of the selection, whose texts it keeps in the shared selection.
  DatePanel KeepPanelTexts();

  bool keys_used_ = false;
  // Draws the panel through `dc`: the paint's, clipped, or the redraw's.
  void DrawDatePanel(platform::DeviceContext& dc, const DatePanel& panel);
};

}  // namespace archive
