#pragma once

#include <vector>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/menu.h"

namespace platform {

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
  static void PaintBar(ChromePainter& painter, const Menu& bar, const Rect& bar_rect,
                       int highlighted);

  // The pop-up's rectangle, frame included, shadow not.
  static Rect PopupRect(const Menu& popup, Point top_left);
  static Rect PopupItemRect(const Menu& popup, const Rect& popup_rect, int index);
  static void PaintPopup(ChromePainter& painter, const Menu& popup, const Rect& rect, int selected);
};

}  // namespace platform
