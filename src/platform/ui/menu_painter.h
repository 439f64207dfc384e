#pragma once

#include <string>
#include <vector>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/menu.h"

namespace platform {

// What an item of a menu bar or pop-up shows: the painter draws from this alone.
struct MenuItemLook {
  std::string text;
  int underline = -1;
  bool grayed = false;
  bool help = false;
  bool cascades = false;
  bool separator = false;
  bool checked = false;
  friend bool operator==(const MenuItemLook&, const MenuItemLook&) = default;
};

// Where the items of a menu bar and of a pop-up stand, and how they are drawn.
class MenuPainter {
 public:
  static constexpr int kBarItemPadding = 8;
  static constexpr int kPopupItemHeight = 18;
  static constexpr int kSeparatorHeight = 8;
  static constexpr int kPopupTextMargin = 12;
  static constexpr int kArrowSpace = 14;
  static constexpr int kShadow = 2;

  // One rectangle per item of the bar, left to right; the help item and those after it stand
  // at the right end.
  static std::vector<Rect> BarItemRects(const Menu& bar, const Rect& bar_rect);
  static std::vector<Rect> BarItemRects(const std::vector<MenuItemLook>& bar, const Rect& bar_rect);
  static void PaintBar(ChromePainter& painter, const std::vector<MenuItemLook>& bar,
                       const Rect& bar_rect, int highlighted);

  // The pop-up's rectangle, frame included, shadow not.
  static Rect PopupRect(const Menu& popup, Point top_left);
  static Rect PopupItemRect(const Menu& popup, const Rect& popup_rect, int index);
  static void PaintPopup(ChromePainter& painter, const std::vector<MenuItemLook>& popup,
                         const Rect& rect, int selected);

  static std::vector<MenuItemLook> LooksOf(const Menu& menu);
};

}  // namespace platform
