/*
 * Copies what a window's frame shows into a WindowLook and paints from that copy without going
 * back to the window. The frame with its menu items and the keyboard cursor are painted by
 * separate calls, so the client contents can be drawn between them.
 */
#include "platform/ui/window_look.h"

#include "platform/ui/window.h"
#include "platform/ui/window_frame.h"

namespace platform {

WindowLook WindowLook::Of(const Window& window, bool active, int highlighted_bar_item) {
  const Menu* menu = window.menu();
  const Rect client = window.client_rect();
  // The cursor shows only where the keys go: the active window, no button holding the focus.
  const Rect cursor = active && window.focused_button() == nullptr
                          ? window.KeyboardCursor().Offset(client.left, client.top)
                          : Rect{};
  // The values are matched to the members by position, so they must follow the order in which
  // WindowLook declares them.
  return WindowLook{window.caption(),
                    window.outer_rect(),
                    window.style(),
                    menu != nullptr,
                    menu != nullptr ? MenuPainter::LooksOf(*menu) : std::vector<MenuItemLook>{},
                    active,
                    highlighted_bar_item,
                    cursor};
}

void PaintWindowFrame(ChromePainter& painter, const WindowLook& look) {
  // Uses the same border as Window::frame(), so the painted parts lie where that frame's HitTest
  // finds them.
  const WindowFrame frame(look.outer, look.style, look.has_menu, WindowFrame::kBorder);
  frame.Paint(painter, look.caption, look.active);
  if (look.has_menu) {
    // Comes after frame.Paint, whose fill of the bar would cover the items.
    MenuPainter::PaintBar(painter, look.menu_bar, frame.menu_bar(), look.highlighted_bar_item);
  }
}

}  // namespace platform

namespace platform {

void PaintKeyboardCursor(ChromePainter& painter, const WindowLook& look) {
  painter.DottedOutline(look.keyboard_cursor, kKeyboardCursor);
}

}  // namespace platform
