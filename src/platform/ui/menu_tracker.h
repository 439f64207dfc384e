#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/key.h"
#include "platform/ui/menu.h"
#include "platform/ui/window_frame.h"

namespace platform {

class Dialog;
class Window;

// The menus and the mouse and keys on them. What is open is one pull-down pop-up (of a menu bar
// item or a system-menu box) and the cascading sub-pop-ups opened from it, as a stack, or a bar
// title the keyboard highlighted. Opening an item closes every pop-up that is not in its
// lineage. Each input returns what it did, as a dialog returns its Taken event: whether the
// menus took it and the item chosen, which the desktop routes. Rectangles are in desktop
// coordinates.
//
// The keyboard's way, as the desktop we follow offered it: F10 or a lone Alt highlights the
// first title of the menu bar, Down or Enter opens it, Left and Right go along the bar, a marked
// letter picks an item, Escape steps back one level, Alt+Space opens the system menu.
class MenuTracker {
 public:
  struct Level {
    const Menu* menu = nullptr;
    Rect rect;
    int selected = -1;
  };
  struct Hit {
    int level = 0;
    int index = 0;
  };
  // An item chosen: command `id` of `window`'s menu bar or of its system menu (`window` is null
  // for a dialog's system menu). The menus are closed by then.
  struct Chosen {
    Window* window = nullptr;
    int id = 0;
    bool system = false;
  };
  struct Taken {
    bool taken = false;
    std::optional<Chosen> chosen;
  };
  // Where a key that opens a menu opens it: the window that holds the focus, or the dialog that
  // takes the input (null when none is open).
  struct KeyTarget {
    Window* window = nullptr;
    const Dialog* dialog = nullptr;
  };

  // Pop-ups are kept inside `bounds`, the desktop.
  explicit MenuTracker(const Rect& bounds);

  // The left button pressed at `p`, over `window_at` (null over the bare desktop). While menus
  // are open they take it: on an item it opens or selects it, on another title of the bar it
  // opens that title, elsewhere it closes the menus. A title the keyboard highlighted gives way.
  Taken MouseDown(Point p, const Window* window_at);
  // The mouse moved with no button held by a window: the open menus follow it.
  Taken MouseMove(Point p, const Window* window_at);
  // The left button let go: an item under it is chosen.
  Taken MouseUp(Point p);
  // A press on a frame while no menu is open: on its system box it opens the system menu of
  // `window` (null: the dialog in front, whose frame it is), on its menu bar the title under it.
  // Not taken elsewhere on the frame.
  Taken FrameMouseDown(Window* window, const WindowFrame& frame, Point p);
  // The right button closes whatever is open, as a click beside it does; whether anything was.
  bool RightMouseDown();

  // A key pressed; keys that open menus open them on `target`. Not taken when the menus have
  // no use for the key (Alt+F4 closes them and is not taken, for the window or dialog behind).
  Taken KeyDown(Key key, const KeyTarget& target);
  // A letter typed: while menus are open or a title is highlighted, it picks the marked item.
  Taken Character(char c);
  // A letter typed with Alt held: as Character, or else it opens the title of `window`'s menu
  // bar that has the letter marked.
  Taken AltCharacter(char c, Window* window);

  void CloseAll();

  bool open() const { return !levels_.empty(); }
  // A bar title is highlighted and no pop-up is open.
  bool title_selected() const { return levels_.empty() && window_ != nullptr; }
  Window* window() const { return window_; }
  int bar_index() const { return bar_index_; }
  bool is_system_menu() const { return open() && bar_index_ < 0; }
  const std::vector<Level>& levels() const { return levels_; }
  std::optional<Rect> ItemRect(int level, int index) const;
  // Where title `index` of `window`'s menu bar stands; none past its titles.
  static std::optional<Rect> BarItemRect(const Window& window, int index);

 private:
  // Opens the system menu of `window`, or of the dialog in front when null, below its `box`.
  void OpenSystemMenu(Window* window, const Rect& box);
  // Closes whatever is open and opens `popup`. `window` is the window whose menu bar or system
  // menu it belongs to (null for a dialog's system menu); `bar_index` is -1 for a system menu.
  void Open(Window* window, int bar_index, const Menu& popup, Point top_left);
  // Opens the sub-pop-up of a cascading item beside it and selects the item.
  void OpenCascade(int level, int index);
  // Keeps levels 0..level open.
  void CloseAbove(int level);
  // Highlights title `bar_index` of `window`'s menu bar with no pop-up open, as the keyboard
  // leaves it; closes whatever was open.
  void SelectTitle(Window& window, int bar_index);
  const MenuItem& ItemAt(const Hit& hit) const;
  void Select(const Hit& hit);
  // Whether `p` lies on any open pop-up, frame included.
  bool Contains(Point p) const;
  // The deepest open item under `p`.
  std::optional<Hit> HitTest(Point p) const;
  // The title of the open menu's bar under `p` other than the open one, when `window_at` is
  // that bar's window; -1 elsewhere.
  int OtherTitleAt(Point p, const Window* window_at) const;

  // Opens bar item `index` of `window`; a command right on the bar is chosen at once.
  Taken OpenBarItem(Window& window, int index);
  void PressItem(const Hit& hit);
  // Chooses the item, unless it is grayed, and closes the menus.
  Taken ActivateItem(const Hit& hit);

  Taken TitleKey(Key key);
  Taken MenuKey(Key key);
  Taken EnterOrRight(Key key);
  Taken Letter(char c);
  void OpenSystemMenuByKey(const KeyTarget& target);
  void ToggleMenuBar(const KeyTarget& target);
  // Opens bar item `index` of the window with its first item selected.
  Taken OpenTitle(Window& window, int index);
  // Left and Right along the bar: from a highlighted title to the next title, from an open
  // pop-up to the next pop-up, opened.
  Taken MoveAlongBar(int step);
  Taken OpenHelp(Window* window);
  void SelectFirst(int level);

  Rect bounds_;
  std::unique_ptr<Menu> standard_system_menu_;
  Window* window_ = nullptr;
  int bar_index_ = -1;
  std::vector<Level> levels_;
};

}  // namespace platform
