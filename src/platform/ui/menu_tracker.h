#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/menu.h"

namespace platform {

class Window;

// The menus that are open: one pull-down pop-up (of a menu bar item or a system-menu box) and
// the cascading sub-pop-ups opened from it, as a stack. Opening an item closes every pop-up that
// is not in its lineage. Rectangles are in desktop coordinates.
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

  // Closes whatever is open and opens `popup`. `window` is the window whose menu bar or system
  // menu it belongs to (null for a dialog's system menu); `bar_index` is -1 for a system menu.
  // The pop-up is kept inside `bounds`.
  void Open(Window* window, int bar_index, const Menu& popup, Point top_left, const Rect& bounds);
  // Opens the sub-pop-up of a cascading item beside it and selects the item.
  void OpenCascade(int level, int index, const Rect& bounds);
  // Keeps levels 0..level open.
  void CloseAbove(int level);
  void CloseAll();
  // Highlights title `bar_index` of `window`'s menu bar with no pop-up open, as the keyboard
  // leaves it; closes whatever was open.
  void SelectTitle(Window& window, int bar_index);

  bool open() const { return !levels_.empty(); }
  // A bar title is highlighted and no pop-up is open.
  bool title_selected() const { return levels_.empty() && window_ != nullptr; }
  Window* window() const { return window_; }
  int bar_index() const { return bar_index_; }
  bool is_system_menu() const { return open() && bar_index_ < 0; }
  const std::vector<Level>& levels() const { return levels_; }
  const MenuItem& ItemAt(const Hit& hit) const;
  void Select(const Hit& hit);

  // Whether `p` lies on any open pop-up, frame included.
  bool Contains(Point p) const;
  // The deepest open item under `p`.
  std::optional<Hit> HitTest(Point p) const;
  std::optional<Rect> ItemRect(int level, int index) const;

 private:
  Window* window_ = nullptr;
  int bar_index_ = -1;
  std::vector<Level> levels_;
};

}  // namespace platform
