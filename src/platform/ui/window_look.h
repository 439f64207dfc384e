#pragma once

#include <string>
#include <vector>

#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/menu_painter.h"
#include "platform/ui/window_style.h"

namespace platform {

class Window;

// Everything a window's layer shows but its client bitmap and buttons (border, caption bar,
// menu bar, the keyboard cursor over the client area), as one value: two looks that compare
// equal paint the same pixels, so the compositor composes a window again exactly when its look
// changed.
struct WindowLook {
  std::string caption;
  Rect outer;
  WindowStyle style;
  bool has_menu = false;
  std::vector<MenuItemLook> menu_bar;
  bool active = false;
  int highlighted_bar_item = -1;
  Rect keyboard_cursor;  // desktop coordinates; empty for none

  static WindowLook Of(const Window& window, bool active, int highlighted_bar_item);
  friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

// Paints the frame and the menu bar from the look alone.
void PaintWindowFrame(ChromePainter& painter, const WindowLook& look);
// The keyboard cursor: the desktop's dotted focus rectangle.
void PaintKeyboardCursor(ChromePainter& painter, const WindowLook& look);

}  // namespace platform
