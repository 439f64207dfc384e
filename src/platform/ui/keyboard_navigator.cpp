#include "platform/ui/keyboard_navigator.h"

#include <algorithm>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"

namespace platform {

void KeyboardNavigator::KeyDown(Key key) {
  if (desktop_.minimized()) {
    // The icon holds the focus: Enter restores the program, Alt+F4 closes it.
    Window* main = desktop_.main_window();
    if (key == Key::kEnter) desktop_.Restore();
    if (key == Key::kAltF4 && main != nullptr && main->style().system_menu) main->Close();
    return;
  }
  if (key == Key::kAltSpace) {
    OpenSystemMenu();
  } else if (key == Key::kF10 || key == Key::kAlt) {
    ToggleMenuBar();
  } else if (key == Key::kF1) {
    OpenHelp();
  } else if (desktop_.menus({}).open()) {
    MenuKey(key);
  } else if (desktop_.active_dialog() != nullptr) {
    DialogKey(key);
  } else {
    WindowKey(key);
  }
}

void KeyboardNavigator::MenuKey(Key key) {
  MenuTracker& menus = desktop_.menus({});
  const int deepest = desktop_.open_menu_levels() - 1;
  const MenuTracker::Level& level = menus.levels().back();
  const int count = static_cast<int>(level.menu->items().size());
  switch (key) {
    case Key::kEscape:
    case Key::kLeft:
      if (deepest > 0) {
        menus.CloseAbove(deepest - 1);
      } else if (key == Key::kEscape) {
        menus.CloseAll();
      } else {
        MoveToBarMenu(-1);
      }
      break;
    case Key::kUp:
    case Key::kDown: {
      const int next = level.menu->NextSelectable(level.selected, key == Key::kDown ? 1 : -1);
      if (count == 0 || next < 0) break;
      menus.Select({deepest, level.selected < 0 ? level.menu->NextSelectable(-1, 1) : next});
      break;
    }
    case Key::kRight:
    case Key::kEnter: {
      const bool leaf =
          level.selected < 0 || menus.ItemAt({deepest, level.selected}).popup == nullptr;
      if (key == Key::kRight && leaf) {
        MoveToBarMenu(1);
        break;
      }
      if (level.selected < 0) break;
      const MenuTracker::Hit hit{deepest, level.selected};
      if (leaf) {
        desktop_.ActivateMenuItem({}, hit);
        break;
      }
      desktop_.PressMenuItem({}, hit);
      if (desktop_.open_menu_levels() > deepest + 1) menus.Select({deepest + 1, 0});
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

void KeyboardNavigator::DialogKey(Key key) {
  Dialog& dialog = *desktop_.active_dialog({});
  if (const Dialog::Taken taken = dialog.KeyDown(key); taken.taken) {
    if (taken.event) desktop_.DialogEventHappened({}, dialog, *taken.event);
    return;
  }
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
      if (dialog.system_menu()) desktop_.DialogEventHappened({}, dialog, cancel);
      break;
    case Key::kTab:
      dialog.FocusNext();
      break;
    case Key::kShiftTab:
      dialog.FocusPrevious();
      break;
    case Key::kSpace:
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
  if (key == Key::kAltF4 && window->style().system_menu) window->Close();
  if (key == Key::kTab || key == Key::kShiftTab)
    MoveButtonFocus(*window, key == Key::kTab ? 1 : -1);
  if ((key == Key::kSpace || key == Key::kEnter) && window->focused_button() != nullptr) {
    window->OnCommand(window->focused_button()->id());
  }
}

void KeyboardNavigator::ToggleMenuBar() {
  MenuTracker& menus = desktop_.menus({});
  if (menus.open()) {
    menus.CloseAll();
    return;
  }
  Window* window = desktop_.focus_window();
  if (desktop_.active_dialog() != nullptr || window == nullptr || window->menu() == nullptr) {
    return;
  }
  const auto& items = window->menu()->items();
  const auto first = std::find_if(items.begin(), items.end(),
                                  [](const MenuItem& item) { return item.popup != nullptr; });
  if (first == items.end()) return;
  desktop_.OpenBarItem({}, *window, static_cast<int>(first - items.begin()));
  menus.Select({0, 0});
}

// Alt+Space opens the system menu of the dialog, or else of the window that holds the focus.
void KeyboardNavigator::OpenSystemMenu() {
  MenuTracker& menus = desktop_.menus({});
  menus.CloseAll();
  if (const Dialog* dialog = desktop_.active_dialog()) {
    if (!dialog->system_menu()) return;
    desktop_.OpenSystemMenu({}, nullptr);
  } else {
    Window* window = desktop_.focus_window();
    if (window == nullptr || !window->style().system_menu) return;
    desktop_.OpenSystemMenu({}, window);
  }
  menus.Select({0, 0});
}

// Left and Right go round the bar's pop-ups; a command standing on the bar itself is skipped,
// since opening it would choose it.
void KeyboardNavigator::MoveToBarMenu(int step) {
  MenuTracker& menus = desktop_.menus({});
  Window* window = menus.window();
  if (window == nullptr || menus.is_system_menu() || window->menu() == nullptr) return;
  const auto& items = window->menu()->items();
  const int count = static_cast<int>(items.size());
  int index = menus.bar_index();
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (items[static_cast<std::size_t>(index)].popup == nullptr) continue;
    desktop_.OpenBarItem({}, *window, index);
    menus.Select({0, 0});
    return;
  }
}

// F1 chooses the window's one help item, as its Help menu would; a Help menu of several items
// is opened for the user to pick one.
void KeyboardNavigator::OpenHelp() {
  Window* window = desktop_.focus_window();
  if (desktop_.active_dialog() != nullptr || window == nullptr || window->menu() == nullptr) {
    return;
  }
  MenuTracker& menus = desktop_.menus({});
  menus.CloseAll();
  const auto& items = window->menu()->items();
  const auto help = std::find_if(items.begin(), items.end(), [](const MenuItem& item) {
    return item.help && item.popup != nullptr;
  });
  if (help == items.end()) return;
  const auto& entries = help->popup->items();
  if (entries.size() == 1 && entries.front().popup == nullptr) {
    if (!entries.front().grayed) desktop_.RouteCommand({}, *window, entries.front().id);
    return;
  }
  desktop_.OpenBarItem({}, *window, static_cast<int>(help - items.begin()));
  menus.Select({0, 0});
}

void KeyboardNavigator::MoveButtonFocus(Window& window, int step) {
  const auto& buttons = window.buttons();
  if (buttons.empty()) return;
  const int count = static_cast<int>(buttons.size());
  const auto current = std::find_if(buttons.begin(), buttons.end(), [&window](const auto& b) {
    return b.get() == window.focused_button();
  });
  int index = current == buttons.end() ? (step > 0 ? -1 : count)
                                       : static_cast<int>(current - buttons.begin());
  index = (index + step + count) % count;
  desktop_.FocusButton({}, window, buttons[static_cast<std::size_t>(index)].get());
}

}  // namespace platform
