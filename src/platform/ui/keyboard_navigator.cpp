/*
 * Sends a key press or typed character to the part of the desktop that can act on it: the
 * minimised icon, an open pop-up, a highlighted bar title, the active dialog, or the window
 * holding the focus. The handlers read what is open and focused from the desktop afresh, so one
 * press can change the target of the next. The menu handlers change the tracker directly for
 * highlighting and closing, but go through the desktop to open a menu or choose an item. Opening a
 * menu by key is followed by SelectFirst, so the arrow keys have a place to start.
 */
#include "platform/ui/keyboard_navigator.h"

#include <algorithm>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

// The bar's title the keyboard starts at: the first pop-up.
int FirstPopup(const Menu& bar) {
  // With a command at index 0 and a pop-up at index 1 this gives 1; a bar of commands alone gives
  // -1.
  const auto& items = bar.items();
  const auto first = std::find_if(items.begin(), items.end(),
                                  [](const MenuItem& item) { return item.popup != nullptr; });
  return first == items.end() ? -1 : static_cast<int>(first - items.begin());
}

}  // namespace

// The order of the tests decides who gets the key. Alt+Space, F10, Alt and F1 come first, so they
// work the same with a pop-up open; menus come before the dialog, because a dialog's own system
// menu can be open over it.
void KeyboardNavigator::KeyDown(Key key) {
  if (desktop_.minimized()) {
    // The icon holds the focus: Enter restores the program, Alt+F4 closes it.
    Window* main = desktop_.main_window();
    if (key == Key::kEnter) desktop_.Restore();
    if (key == Key::kAltF4 && main != nullptr && main->style().system_menu) main->Close();
    return;
  }
  const MenuTracker& menus = desktop_.menus({});
  if (key == Key::kAltSpace) {
    OpenSystemMenu();
  } else if (key == Key::kF10 || key == Key::kAlt) {
    ToggleMenuBar();
  } else if (key == Key::kF1) {
    OpenHelp();
  } else if (menus.open()) {
    MenuKey(key);
  } else if (menus.title_selected()) {
    TitleKey(key);
  } else if (desktop_.active_dialog() != nullptr) {
    DialogKey(key);
  } else {
    WindowKey(key);
  }
}

void KeyboardNavigator::Character(char c) {
  if (desktop_.minimized()) return;
  const MenuTracker& menus = desktop_.menus({});
  if (menus.open() || menus.title_selected()) {
    MenuLetter(c);
    return;
  }
  // While a dialog is active the character stops here, so typing does not reach the window behind
  // it.
  if (desktop_.active_dialog() != nullptr) return;
  Window* window = desktop_.focus_window();
  // A focused button stands in for the window, which gets typed characters only while none of its
  // buttons has the focus.
  if (window != nullptr && window->focused_button() == nullptr) window->OnCharacter(c);
}

// Alt with a letter opens the bar's menu whose title has that letter underlined.
void KeyboardNavigator::AltCharacter(char c) {
  if (desktop_.minimized() || desktop_.active_dialog() != nullptr) return;
  const MenuTracker& menus = desktop_.menus({});
  if (menus.open() || menus.title_selected()) {
    MenuLetter(c);
    return;
  }
  Window* window = desktop_.focus_window();
  if (window == nullptr || window->menu() == nullptr) return;
  const int index = window->menu()->ItemWithLetter(c);
  if (index >= 0) OpenTitle(*window, index);
}

// Needs a highlighted title: the tracker's window is dereferenced without a null check.
void KeyboardNavigator::TitleKey(Key key) {
  MenuTracker& menus = desktop_.menus({});
  switch (key) {
    case Key::kLeft:
    case Key::kRight:
      MoveAlongBar(key == Key::kRight ? 1 : -1);
      break;
    case Key::kDown:
    case Key::kUp:
    case Key::kEnter:
      OpenTitle(*menus.window(), menus.bar_index());
      break;
    case Key::kEscape:
      menus.CloseAll();
      break;
    case Key::kAltF4:
      // The menus must be closed before the key is sent round again. With no title highlighted,
      // the second pass reaches DialogKey or WindowKey; otherwise it would come back here without
      // end.
      menus.CloseAll();
      KeyDown(key);
      break;
    default:
      break;
  }
}

// Needs at least one open pop-up, since the last level is read at once. Keys act on that deepest
// level; with two levels open, `deepest` is 1.
void KeyboardNavigator::MenuKey(Key key) {
  MenuTracker& menus = desktop_.menus({});
  const int deepest = desktop_.open_menu_levels() - 1;
  // This refers into the tracker's own list of levels, so it must not be read after a call that
  // closes or opens one.
  const MenuTracker::Level& level = menus.levels().back();
  switch (key) {
    case Key::kEscape:
      // Escape goes back one step: a cascade closes onto its parent, a bar pop-up leaves its title
      // highlighted, and a system menu, having no title on the bar, closes altogether.
      if (deepest > 0) {
        menus.CloseAbove(deepest - 1);
      } else if (menus.is_system_menu()) {
        menus.CloseAll();
      } else {
        menus.SelectTitle(*menus.window(), menus.bar_index());
      }
      break;
    case Key::kLeft:
      if (deepest > 0) {
        menus.CloseAbove(deepest - 1);
      } else {
        MoveAlongBar(-1);
      }
      break;
    case Key::kUp:
    case Key::kDown: {
      // With nothing selected the search starts from -1, so Down lands on the first selectable
      // item. A result of -1 leaves the selection as it was.
      const int next = level.menu->NextSelectable(level.selected, key == Key::kDown ? 1 : -1);
      if (next >= 0) menus.Select({deepest, next});
      break;
    }
    case Key::kRight:
    case Key::kEnter: {
      // No selection counts as a leaf, and testing it first keeps ItemAt from being asked for
      // index -1. Right then moves along the bar, while Enter does nothing.
      const bool leaf =
          level.selected < 0 || menus.ItemAt({deepest, level.selected}).popup == nullptr;
      if (key == Key::kRight && leaf) {
        MoveAlongBar(1);
        break;
      }
      if (level.selected < 0) break;
      const MenuTracker::Hit hit{deepest, level.selected};
      if (leaf) {
        desktop_.ActivateMenuItem({}, hit);
        break;
      }
      desktop_.PressMenuItem({}, hit);
      // If the press opened no cascade, there is no level `deepest + 1` and SelectFirst returns
      // without selecting.
      SelectFirst(deepest + 1);
      break;
    }
    case Key::kAltF4:
      menus.CloseAll();
      KeyDown(key);
      break;
    default:
      break;
  }
}

// A marked letter picks the item of the open pop-up, or opens the bar's menu while only a
// title is highlighted.
void KeyboardNavigator::MenuLetter(char c) {
  MenuTracker& menus = desktop_.menus({});
  if (!menus.open()) {
    Window* window = menus.window();
    // A highlighted title is enough to get here, so there is no level to search; the letter is
    // looked up among the bar's titles instead.
    const int index = window->menu() != nullptr ? window->menu()->ItemWithLetter(c) : -1;
    if (index >= 0) OpenTitle(*window, index);
    return;
  }
  const int deepest = desktop_.open_menu_levels() - 1;
  const int index = menus.levels().back().menu->ItemWithLetter(c);
  if (index < 0) return;
  const MenuTracker::Hit hit{deepest, index};
  if (menus.ItemAt(hit).popup == nullptr) {
    menus.Select(hit);
    desktop_.ActivateMenuItem({}, hit);
    return;
  }
  desktop_.PressMenuItem({}, hit);
  SelectFirst(deepest + 1);
}

void KeyboardNavigator::DialogKey(Key key) {
  Dialog& dialog = *desktop_.active_dialog({});
  // The dialog has first call on the key. Once it takes it, the cases below are skipped, even when
  // it reports no event.
  if (const Dialog::Taken taken = dialog.KeyDown(key); taken.taken) {
    if (taken.event) desktop_.DialogEventHappened({}, dialog, *taken.event);
    return;
  }
  // Enter presses the focused button, and falls back on the default button only when none has the
  // focus.
  const PushButton* pressed =
      dialog.focused_button() != nullptr ? dialog.focused_button() : dialog.default_button();
  const DialogEvent cancel{DialogEvent::Kind::kCancel, 0};
  switch (key) {
    case Key::kEnter:
      // A dialog with no button at all still goes on Enter.
      desktop_.DialogEventHappened(
          {}, dialog,
          pressed != nullptr ? DialogEvent{DialogEvent::Kind::kButton, pressed->id()} : cancel);
      break;
    case Key::kEscape:
      desktop_.DialogEventHappened({}, dialog, cancel);
      break;
    case Key::kAltF4:
      // Unlike Escape, Alt+F4 cancels only a dialog that has a system menu.
      if (dialog.system_menu()) desktop_.DialogEventHappened({}, dialog, cancel);
      break;
    case Key::kTab:
      dialog.FocusNext();
      break;
    case Key::kShiftTab:
      dialog.FocusPrevious();
      break;
    case Key::kSpace:
      // Space does not fall back on the default button as Enter does.
      if (dialog.focused_button() != nullptr) {
        desktop_.DialogEventHappened({}, dialog,
                                     {DialogEvent::Kind::kButton, dialog.focused_button()->id()});
      }
      break;
    default:
      break;
  }
}

void KeyboardNavigator::WindowKey(Key key) {
  Window* window = desktop_.focus_window();
  if (window == nullptr) return;
  // In a window without a system menu Alt+F4 is not taken here: it falls through to OnKeyDown, or
  // is dropped while a button has the focus.
  if (key == Key::kAltF4 && window->style().system_menu) {
    window->Close();
  } else if (key == Key::kTab || key == Key::kShiftTab) {
    MoveFocus(*window, key == Key::kTab ? 1 : -1);
  } else if (PushButton* button = window->focused_button()) {
    if (key == Key::kSpace || key == Key::kEnter) window->OnCommand(button->id());
    // A button has no use for Delete: it stays the window's, so that it acts after a click too.
    if (key == Key::kDelete) window->OnKeyDown(key);
  } else {
    window->OnKeyDown(key);
  }
}

// Alt+Space opens the system menu of the dialog, or else of the window that holds the focus.
void KeyboardNavigator::OpenSystemMenu() {
  MenuTracker& menus = desktop_.menus({});
  // Closing comes before the checks, so Alt+Space puts away an open menu even when there is no
  // system menu to show.
  menus.CloseAll();
  if (const Dialog* dialog = desktop_.active_dialog()) {
    if (!dialog->system_menu()) return;
    desktop_.OpenSystemMenu({}, nullptr);
  } else {
    Window* window = desktop_.focus_window();
    if (window == nullptr || !window->style().system_menu) return;
    desktop_.OpenSystemMenu({}, window);
  }
  SelectFirst(0);
}

void KeyboardNavigator::ToggleMenuBar() {
  MenuTracker& menus = desktop_.menus({});
  if (menus.open() || menus.title_selected()) {
    menus.CloseAll();
    return;
  }
  Window* window = desktop_.focus_window();
  if (desktop_.active_dialog() != nullptr || window == nullptr || window->menu() == nullptr) {
    return;
  }
  const int first = FirstPopup(*window->menu());
  // Only the title is highlighted; its pop-up stays closed until Down, Up, Enter or a letter opens
  // it.
  if (first >= 0) menus.SelectTitle(*window, first);
}

void KeyboardNavigator::OpenTitle(Window& window, int index) {
  desktop_.OpenBarItem({}, window, index);
  SelectFirst(0);
}

// Along the bar, a highlighted title steps onto every title; an open pop-up passes over
// commands standing on the bar itself, since opening one would choose it.
void KeyboardNavigator::MoveAlongBar(int step) {
  MenuTracker& menus = desktop_.menus({});
  Window* window = menus.window();
  if (window == nullptr || menus.is_system_menu() || window->menu() == nullptr) return;
  const bool open = menus.open();
  const auto& items = window->menu()->items();
  const int count = static_cast<int>(items.size());
  int index = menus.bar_index();
  for (int tries = 0; tries < count; ++tries) {
    // Adding `count` keeps the remainder from going negative: with 5 titles, Left from 0 gives (0
    // - 1 + 5) % 5 = 4, and Right from 4 gives 0.
    index = (index + step + count) % count;
    if (!open) {
      menus.SelectTitle(*window, index);
      return;
    }
    if (items[static_cast<std::size_t>(index)].popup == nullptr) continue;
    OpenTitle(*window, index);
    return;
  }
}

// F1 chooses the window's one help item, as its Help menu would; a Help menu of several items
// is opened for the user to pick one. In a dialog it presses the dialog's Help button.
void KeyboardNavigator::OpenHelp() {
  if (Dialog* dialog = desktop_.active_dialog({})) {
    if (const PushButton* help = dialog->help_button()) {
      desktop_.DialogEventHappened({}, *dialog, {DialogEvent::Kind::kButton, help->id()});
    }
    return;
  }
  Window* window = desktop_.focus_window();
  if (window == nullptr || window->menu() == nullptr) return;
  desktop_.menus({}).CloseAll();
  const auto& items = window->menu()->items();
  const auto help = std::find_if(items.begin(), items.end(), [](const MenuItem& item) {
    return item.help && item.popup != nullptr;
  });
  if (help == items.end()) return;
  const auto& entries = help->popup->items();
  if (entries.size() == 1 && entries.front().popup == nullptr) {
    // A grayed help item uses up the key without running anything.
    if (!entries.front().grayed) desktop_.RouteCommand({}, *window, entries.front().id);
    return;
  }
  OpenTitle(*window, static_cast<int>(help - items.begin()));
}

// Tab goes round the window's buttons, and through the window itself where it takes keys.
void KeyboardNavigator::MoveFocus(Window& window, int step) {
  std::vector<PushButton*> stops;
  // A null entry stands for the window itself. It matches focused_button() when no button has the
  // focus, so the search below finds the window's own place in the round.
  if (window.TakesKeyboardFocus()) stops.push_back(nullptr);
  for (const auto& button : window.buttons()) stops.push_back(button.get());
  // Without this, the remainder below would divide by zero.
  if (stops.empty()) return;
  const int count = static_cast<int>(stops.size());
  const auto current = std::find(stops.begin(), stops.end(), window.focused_button());
  // If the focus is at none of the stops, start just outside the list. With 3 stops, Tab starts
  // from -1 and lands on 0; Shift+Tab starts from 3 and lands on 2.
  int index =
      current == stops.end() ? (step > 0 ? -1 : count) : static_cast<int>(current - stops.begin());
  index = (index + step + count) % count;
  desktop_.FocusButton({}, window, stops[static_cast<std::size_t>(index)]);
}

void KeyboardNavigator::SelectFirst(int level) {
  MenuTracker& menus = desktop_.menus({});
  // The level may be absent, for instance when a command on the bar was chosen instead of a pop-up
  // being opened.
  if (desktop_.open_menu_levels() <= level) return;
  const int first = menus.levels()[static_cast<std::size_t>(level)].menu->NextSelectable(-1, 1);
  if (first >= 0) menus.Select({level, first});
}

}  // namespace platform
