#pragma once

#include "platform/ui/key.h"

namespace platform {

class Desktop;
class Window;

// The keyboard's way round the desktop without a mouse: the menu bar and its pop-ups, the
// modal dialog's buttons, and the push buttons of the window that holds the focus. It keeps no
// state of its own; what is open and focused stays with the desktop.
class KeyboardNavigator {
 public:
  explicit KeyboardNavigator(Desktop& desktop) : desktop_(desktop) {}

  void KeyDown(Key key);

 private:
  void MenuKey(Key key);
  void DialogKey(Key key);
  void WindowKey(Key key);
  void OpenSystemMenu();
  void ToggleMenuBar();
  // Left and Right along the bar, from the menu that is open.
  void MoveToBarMenu(int step);
  void OpenHelp();
  void MoveButtonFocus(Window& window, int step);

  Desktop& desktop_;
};

}  // namespace platform
