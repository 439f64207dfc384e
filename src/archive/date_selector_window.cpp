/*
 * Shows the calendar and number panel of a date selector and turns buttons, menu items, clicks and
 * keys into changes of the shared selection. The rules for a change live in Navigate and
 * PickNewDrawDay; when they accept one, the window sends itself the redraw command, which
 * OnCommand leads to RedrawDatePanel. Nothing about the panel is cached: painting, hit tests and
 * the keyboard cursor each compute it anew from the store and the selection, so they agree as long
 * as the selection follows the store. Paint draws the fixed parts and the panel, while a redraw
 * draws the panel alone and also keeps its texts for other screens.
 */
#include "archive/date_selector_window.h"

#include <string_view>

#include "app/application.h"
#include "app/command_table.h"
#include "app/draw/colors.h"
#include "app/draw/draw_frame.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/message_box.h"
#include "archive/date_panel.h"
#include "archive/date_selection.h"
#include "archive/entry_question.h"
#include "data/calendar.h"
#include "data/draw.h"
#include "data/draw_store.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using platform::PenStyle;

constexpr std::string_view kDrawnOnTitle = "Tarvel 'Keldo' Lottery Numbers Drawn on:";
constexpr const char* kDeleteCaption = app::kDeleteDrawCaption;

void PaintFrames(platform::DeviceContext& dc) {
  app::DrawScreenFrame(dc, app::kRed);
  app::DrawFrame(dc, 5, 5, 313, 434, 3, app::kMagenta);
  app::DrawFrame(dc, 313, 5, 632, 434, 3, app::kMagenta);
}

void PaintTitleAndPrompt(platform::DeviceContext& dc, int screen_state) {
  dc.SetTextColor(app::kDarkBlue);
  dc.TextOut(330, 60, kDrawnOnTitle);
  const DatePrompt prompt = PromptFor(screen_state);
  if (!prompt.text.empty()) dc.TextOut(prompt.position.x, prompt.position.y, prompt.text);
}

void PaintNumberBoxes(platform::DeviceContext& dc, const data::Game& game) {
  for (int i = 0; i < game.drawn; ++i) {
    const platform::Point from = DateBoxFrameFrom(i);
    const platform::Point to = DateBoxFrameTo(i);
    app::DrawFrame(dc, from.x, from.y, to.x, to.y, 3, app::kBlue);
  }
  // Bonus boxes are counted from 0 again; the extra argument selects their own positions.
  for (int i = 0; i < game.bonus; ++i) {
    const platform::Point from = DateBoxFrameFrom(i, true);
    const platform::Point to = DateBoxFrameTo(i, true);
    app::DrawFrame(dc, from.x, from.y, to.x, to.y, 3, app::kRed);
  }
}

// The outer columns also close the title band above the weekday row.
void PaintCalendarGrid(platform::DeviceContext& dc) {
  for (int k = -1; k <= 7; ++k) {
    // The pass for -1 draws only the horizontal line at y = 14, the top of the title band. The
    // other passes add the vertical lines from x = 20 to x = 300 and the horizontal ones from y =
    // 50 to y = 302.
    if (k >= 0) {
      const int x = 40 * k + 20;
      const bool outer = k == 0 || k == 7;
      app::DrawLine(dc, x, outer ? 14 : 50, x, outer ? 301 : 300, PenStyle::kSolid, 2, app::kBlue);
    }
    const int y = 36 * k + 50;
    app::DrawLine(dc, 21, y, 300, y, PenStyle::kSolid, 2, app::kBlue);
  }
}

void PaintWeekdays(platform::DeviceContext& dc) {
  dc.SetTextColor(app::kYellow);
  for (int k = 0; k < 7; ++k) {
    dc.TextOut(40 * k + 27, 60, data::kWeekdayNames[static_cast<std::size_t>(k)].substr(0, 3));
  }
}

// Drawn in black, but for the gray days without a draw.
void RedrawCalendar(platform::DeviceContext& dc, const DatePanel& panel) {
  dc.TextOut(kMonthTitlePosition.x, kMonthTitlePosition.y, panel.month_title);
  // The caller must have set the text color to black, because the color is changed only where a
  // gray day follows a black one or the reverse.
  bool gray = false;
  for (const DatePanelCell& cell : panel.cells) {
    // A light-gray frame wipes the red one of an earlier selection; today's frame is dark green,
    // apart from the red of the selection and the gray of the days without a draw.
    const platform::Color frame =
        cell.framed ? app::kRed : (cell.today ? app::kDarkGreen : app::kLightGray);
    app::DrawFrame(dc, cell.frame_from.x, cell.frame_from.y, cell.frame_to.x, cell.frame_to.y, 3,
                   frame);
    if (cell.without_draw != gray) {
      gray = cell.without_draw;
      dc.SetTextColor(gray ? app::kGray : app::kBlack);
    }
    dc.TextOut(cell.text_position.x, cell.text_position.y, cell.text);
  }
  // The number boxes are drawn next with the same context and set no color, so a month ending in a
  // gray day must not leave gray behind.
  if (gray) dc.SetTextColor(app::kBlack);
}

}  // namespace

DateSelectorWindow::DateSelectorWindow(app::Application& app, platform::Window& parent,
                                       const app::ScreenRow& row, const SelectorKind& kind)
    : app::ScreenWindow(app, parent, row) {
  AddSelectorButtons(kind.view_caption, kind.has_first_entered_draw);
  // The whole shared selection is replaced, so nothing carries over from a selector that was open
  // before.
  state().selection =
      StartSelection(row.state, app.store().total_draws(), app.store().NextDrawDay());
  SetUpScreenFrame();
}

void DateSelectorWindow::AddSelectorButtons(std::string view_caption, bool has_first_entered_draw) {
  AddButton(resources::kOpenSecondLevelButton, std::move(view_caption), 318, 310, 310, 60);
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 318, 370, 310, 60);
  AddButton(resources::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(resources::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  if (has_first_entered_draw)
    AddButton(resources::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40);
  AddButton(resources::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(resources::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  if (has_first_entered_draw) {
    AddButton(resources::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40);
  } else {
    AddButton(resources::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
  }
}

void DateSelectorWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  PaintFrames(dc);
  PaintTitleAndPrompt(dc, state().screen_state);
  PaintNumberBoxes(dc, app().store().game());
  PaintCalendarGrid(dc);
  PaintWeekdays(dc);
  // Painting computes the panel but does not store its texts; ApplyPending and RedrawDatePanel do
  // that.
  DrawDatePanel(dc, ComputeDatePanel(app().store(), state().selection, state().screen_state));
}

bool DateSelectorWindow::OnCommand(int id) {
  using Command = app::CommandEntry<void (*)(DateSelectorWindow&, int)>;
  // The handlers capture nothing, so that they convert to the plain function pointers of the
  // static table; the window comes in as an argument. Being written inside a member function, they
  // may call private members.
  constexpr auto kMove = [](DateSelectorWindow& w, int command) { w.MoveSelection(command); };
  static constexpr Command kCommands[] = {
      {resources::kNavigationButtons, kMove},
      {resources::kGoBackCommands, kMove},
      {resources::kGoForwardCommands, kMove},
      {resources::OneCommand(resources::kRedrawDatePanel),
       [](DateSelectorWindow& w, int) { w.RedrawDatePanel(); }},
  };
  // The base class sees the command only when no entry of the table takes it.
  return app::RunCommand(kCommands, *this, id) || app::ScreenWindow::OnCommand(id);
}

// No check of the state is needed here, since PickNewDrawDay refuses every state but the entry
// selector's, and then nothing is redrawn.
void DateSelectorWindow::OnLeftButtonDown(platform::Point client) {
  const data::DrawStore& store = app().store();
  app::DateSelectionState& selection = state().selection;
  const DatePanel panel = ComputeDatePanel(store, selection, state().screen_state);
  for (const DatePanelCell& cell : panel.cells) {
    // The left and top edges belong to the cell, the right and bottom ones do not, so a point on
    // an edge shared by two cells falls in one of them only.
    const bool inside = client.x >= cell.frame_from.x && client.x < cell.frame_to.x &&
                        client.y >= cell.frame_from.y && client.y < cell.frame_to.y;
    // A cell without a day is passed over, which also guards the dereference below.
    if (!inside || !cell.day) continue;
    if (PickNewDrawDay(selection, *cell.day, store, state().screen_state)) {
      app().SendInternalCommand(resources::kRedrawDatePanel);
    }
    // The first day under the point settles the click, whether or not the day was taken.
    return;
  }
}

// Also the gate for OnKeyDown and KeyboardCursor: once another screen state is set, the keys and
// the cursor are off although the window still exists.
bool DateSelectorWindow::TakesKeyboardFocus() const {
  return state().screen_state == app::kEntryDateScreen;
}

bool DateSelectorWindow::OnKeyDown(platform::Key key) {
  if (!TakesKeyboardFocus()) return false;
  // Delete is handled before keys_used_ is set, so it does not bring up the keyboard cursor.
  if (key == platform::Key::kDelete) {
    AskToDeleteSelectedDraw();
    return true;
  }
  int step = 0;
  switch (key) {
    case platform::Key::kLeft:
      step = -1;
      break;
    case platform::Key::kRight:
      step = 1;
      break;
    case platform::Key::kUp:
      step = -7;
      break;
    case platform::Key::kDown:
      step = 7;
      break;
    default:
      return false;
  }
  // Set even when the day is refused below, and never cleared, so the cursor stays on for the rest
  // of the window's life.
  keys_used_ = true;
  app::DateSelectionState& selection = state().selection;
  // From a stored draw, the first key goes to the new draw on the day it already has.
  const bool on_new_draw = selection.selected_record == data::DrawStore::kNewDrawSlot;
  // If the new draw's day is 5000 and a stored draw is selected, Right first selects the new draw
  // on 5000, and a second Right asks for 5001.
  const int day = selection.new_draw_day + (on_new_draw ? step : 0);
  if (PickNewDrawDay(selection, day, app().store(), state().screen_state)) {
    app().SendInternalCommand(resources::kRedrawDatePanel);
  }
  // An arrow counts as handled even when its day is refused. new_draw_day is then unchanged, so
  // the next key starts from the same day.
  return true;
}

void DateSelectorWindow::AskToDeleteSelectedDraw() {
  const app::DateSelectionState& selection = state().selection;
  const data::DrawStore& store = app().store();
  const int day = SelectedDay(store, selection);
  const int record = selection.selected_record;
  // The slot for the next draw lies above kRingSlots and so counts as holding no draw.
  if (record < FirstSelectableRecord(selection) || record > data::DrawStore::kRingSlots) {
    app::ShowMessageBox(app().desktop(), *this, kDeleteCaption,
                        data::PlainDateText(day) + " holds no draw: there is nothing to delete.");
    return;
  }
  // The day is copied into the handler, so the draw named in the question is the one deleted even
  // if the selection moves meanwhile. The handler also uses the window, which must still exist
  // when the answer comes. Button 1 deletes; any other leaves the store alone.
  app::ShowQuestionBox(app().desktop(), *this, kDeleteCaption, DeletionQuestion(day), {"Yes", "No"},
                       [this, day](int button) {
                         if (button == 1) DeleteDraw(day);
                       });
}

void DateSelectorWindow::DeleteDraw(int day) {
  std::string message;
  // On failure the selection is left as it was, and the message filled in by the call is shown.
  if (!app().DeleteStoredDraw(day, &message)) {
    app::ShowMessageBox(app().desktop(), *this, kDeleteCaption,
                        "The draw was not deleted. " + message);
    return;
  }
  const data::DrawStore& store = app().store();
  app::DateSelectionState& selection = state().selection;
  // The selected index stays while the count drops. Deleting index 999 of 1000 gives record 999 -
  // 999 + 183 = 183, the new draw's slot if it is selectable; deleting index 900 gives record 84.
  FollowStore(selection, store.total_draws(), store.NextDrawDay());
  app().SendInternalCommand(resources::kRedrawDatePanel);
}

// The number is read back from the text of the box, so it is the one on display. The first box
// under the point decides, even if it yields no number.
std::optional<int> DateSelectorWindow::NumberAt(platform::Point client) const {
  const DatePanel panel = ComputeDatePanel(app().store(), state().selection, state().screen_state);
  for (const DatePanelBox& box : panel.boxes) {
    const bool inside = client.x >= box.frame_from.x && client.x < box.frame_to.x &&
                        client.y >= box.frame_from.y && client.y < box.frame_to.y;
    if (!inside) continue;
    int number = 0;
    // Blanks and other characters are skipped: "12" gives 1, then 10 * 1 + 2 = 12, and a text
    // without digits leaves 0, which the range test rejects.
    for (char c : box.text) {
      if (c >= '0' && c <= '9') number = 10 * number + (c - '0');
    }
    // The slot for the next draw shows no numbers yet.
    if (number >= 1 && number <= app().store().game().pool) return number;
    return std::nullopt;
  }
  return std::nullopt;
}

platform::Rect DateSelectorWindow::KeyboardCursor() const {
  // An empty rectangle means no cursor: before the first arrow key, off the entry selector, or
  // when no cell is framed.
  if (!keys_used_ || !TakesKeyboardFocus()) return {};
  const DatePanel panel = ComputeDatePanel(app().store(), state().selection, state().screen_state);
  for (const DatePanelCell& cell : panel.cells) {
    if (cell.framed) {
      // The cursor lies three pixels inside the cell's frame on each side, so the two do not cover
      // each other.
      return platform::Rect{cell.frame_from.x + 3, cell.frame_from.y + 3, cell.frame_to.x - 3,
                            cell.frame_to.y - 3};
    }
  }
  return {};
}

void DateSelectorWindow::MoveSelection(int id) {
  // While a screen lies over the selector, its buttons can still be reached but move nothing.
  if (Navigate(state().selection, id, state().screen_state)) {
    app().SendInternalCommand(resources::kRedrawDatePanel);
  }
}

DatePanel DateSelectorWindow::KeepPanelTexts() {
  app::DateSelectionState& selection = state().selection;
  // The panel is returned after its texts are stored, so that a caller draws exactly what was kept
  // instead of computing it twice.
  DatePanel panel = ComputeDatePanel(app().store(), selection, state().screen_state);
  // The texts of the selection on display, for the screens opened from here.
  selection.selected_date_text = panel.selected_date_text;
  selection.selected_count_text = panel.selected_count_text;
  return panel;
}

// Only the stored texts matter here; the returned panel is dropped and nothing is drawn.
void DateSelectorWindow::ApplyPending() { KeepPanelTexts(); }

void DateSelectorWindow::RedrawDatePanel() {
  const DatePanel panel = KeepPanelTexts();
  platform::DeviceContext dc = RedrawContext();
  DrawDatePanel(dc, panel);
}

// Shared by Paint and RedrawDatePanel, so that a full paint and a redraw after a move show the
// same panel.
void DateSelectorWindow::DrawDatePanel(platform::DeviceContext& dc, const DatePanel& panel) {
  app::DrawPanel(dc, 510, 99, 585, 110, 1, app::kLightGray);
  dc.SetTextColor(app::kYellow);
  dc.TextOut(kCenteredDatePosition.x, kCenteredDatePosition.y, panel.centered_date_text);
  // Must come before RedrawCalendar, which takes black as given; otherwise the month title and the
  // ordinary days would come out in the yellow of the date.
  dc.SetTextColor(app::kBlack);
  RedrawCalendar(dc, panel);
  for (const DatePanelBox& box : panel.boxes) {
    dc.TextOut(box.text_position.x, box.text_position.y, box.text);
  }
}

}  // namespace archive
