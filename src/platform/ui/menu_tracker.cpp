/*
 * Keeps the open pop-ups as a stack, the pull-down at level 0 and each cascade above its parent.
 * An empty stack with a window set means that only a bar title is highlighted. The levels point to
 * menus owned elsewhere, so those menus must outlive their time on the stack.
 */
#include "platform/ui/menu_tracker.h"

#include <algorithm>

#include "platform/ui/menu_painter.h"

namespace platform {
namespace {

// Moves `r` left and up as far as needed to keep it inside `bounds`, never past its top left.
Rect KeepInside(const Rect& r, const Rect& bounds) {
  // Within 0 to 640, a pop-up from 600 to 700 moves by -60. One from 100 to 800 is too wide and
  // moves by only -100, so its left edge stays visible.
  const int dx = std::max(std::min(0, bounds.right - r.right), bounds.left - r.left);
  const int dy = std::max(std::min(0, bounds.bottom - r.bottom), bounds.top - r.top);
  return r.Offset(dx, dy);
}

}  // namespace

void MenuTracker::Open(Window* window, int bar_index, const Menu& popup, Point top_left,
                       const Rect& bounds) {
  // This must come first, since it also clears the window and the bar index set below.
  CloseAll();
  window_ = window;
  bar_index_ = bar_index;
  levels_.push_back(Level{&popup, KeepInside(MenuPainter::PopupRect(popup, top_left), bounds)});
}

void MenuTracker::OpenCascade(int level, int index, const Rect& bounds) {
  CloseAbove(level);
  Level& parent = levels_[static_cast<std::size_t>(level)];
  parent.selected = index;
  const Menu& sub = *parent.menu->items()[static_cast<std::size_t>(index)].popup;
  const Rect item = MenuPainter::PopupItemRect(*parent.menu, parent.rect, index);
  // Going up by 1 makes up for the sub-pop-up's frame line, so its first item lines up with the
  // parent item.
  Rect rect = MenuPainter::PopupRect(sub, Point{parent.rect.right, item.top - 1});
  // With no room on the right, the sub-pop-up goes to the parent's left side, its right edge on
  // the parent's left edge.
  if (rect.right > bounds.right) rect = rect.Offset(parent.rect.left - rect.right, 0);
  // Growing the vector may move its elements, so `parent` must not be used after this.
  levels_.push_back(Level{&sub, KeepInside(rect, bounds)});
}

void MenuTracker::CloseAbove(int level) {
  // Level -1 gives 0 here and closes every pop-up, but leaves the window and bar index as they
  // were.
  const auto keep = static_cast<std::size_t>(level) + 1;
  if (levels_.size() > keep) levels_.resize(keep);
}

void MenuTracker::CloseAll() {
  levels_.clear();
  window_ = nullptr;
  bar_index_ = -1;
}

void MenuTracker::SelectTitle(Window& window, int bar_index) {
  CloseAll();
  window_ = &window;
  bar_index_ = bar_index;
}

const MenuItem& MenuTracker::ItemAt(const Hit& hit) const {
  return levels_[static_cast<std::size_t>(hit.level)]
      .menu->items()[static_cast<std::size_t>(hit.index)];
}

void MenuTracker::Select(const Hit& hit) {
  levels_[static_cast<std::size_t>(hit.level)].selected = hit.index;
}

bool MenuTracker::Contains(Point p) const {
  return std::any_of(levels_.begin(), levels_.end(),
                     [p](const Level& level) { return level.rect.Contains(p); });
}

std::optional<MenuTracker::Hit> MenuTracker::HitTest(Point p) const {
  // Pop-ups may overlap, so the deepest is asked first; a point on its frame or a separator does
  // not fall through to the one below.
  for (int level = static_cast<int>(levels_.size()) - 1; level >= 0; --level) {
    const Level& open = levels_[static_cast<std::size_t>(level)];
    if (!open.rect.Contains(p)) continue;
    const int count = static_cast<int>(open.menu->items().size());
    for (int index = 0; index < count; ++index) {
      if (!MenuPainter::PopupItemRect(*open.menu, open.rect, index).Contains(p)) continue;
      // A separator is no item to choose: the click only lands on the pop-up.
      if (open.menu->items()[static_cast<std::size_t>(index)].separator) return std::nullopt;
      return Hit{level, index};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Rect> MenuTracker::ItemRect(int level, int index) const {
  if (level < 0 || level >= static_cast<int>(levels_.size())) return std::nullopt;
  const Level& open = levels_[static_cast<std::size_t>(level)];
  if (index < 0 || index >= static_cast<int>(open.menu->items().size())) return std::nullopt;
  return MenuPainter::PopupItemRect(*open.menu, open.rect, index);
}

}  // namespace platform
