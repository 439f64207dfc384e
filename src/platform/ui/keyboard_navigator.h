#pragma once

#include "platform/ui/key.h"
#include "platform/ui/menu_tracker.h"

namespace platform {

class Desktop;
class Window;

// The keyboard's way round the desktop without a mouse, as the desktop we follow offered it:
// F10 or a lone Alt highlights the first title of the menu bar, Down or Enter opens it, Left and
// Right go along the bar, a marked letter picks an item, Escape steps back one level; Tab goes
// round a window's buttons (and the window itself, where it takes keys), Space or Enter presses
// the focused one; the window holding the focus gets the other keys and the typed characters.
// It keeps no state of its own: what is open and focused stays with the desktop.
class KeyboardNavigator {
 public:
  explicit KeyboardNavigator(Desktop& desktop) : desktop_(desktop) {}

  void KeyDown(Key key);
  void Character(char c);
  void AltCharacter(char c);

 private:
  void TitleKey(Key key);
  void MenuKey(Key key);
  void DialogKey(Key key);
  void WindowKey(Key key);
  void MenuLetter(char c);
  void OpenSystemMenu();
  void ToggleMenuBar();
  // Opens bar item `index` of the window with its first item selected.
  void OpenTitle(Window& window, int index);
  // Left and Right along the bar: from a highlighted title to the next title, from an open
  // pop-up to the next pop-up, opened.
  void MoveAlongBar(int step);
  void OpenHelp();
  void MoveFocus(Window& window, int step);
  void SelectFirst(int level);

  Desktop& desktop_;
};

}  // namespace platform
