#pragma once

#include <string_view>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/window_style.h"

namespace platform {

// The frame around a window's or a dialog's client area: border, caption bar with its
// system-menu and minimise boxes, and the menu bar. All rectangles are in the same
// coordinates as the outer rectangle.
//
// The heights make a 640 by 480 window with caption and menu bar hold a 638 by 440 client area
// at (1,39): 1-pixel border, then 19 rows of caption and 19 of menu bar, each counting the line
// that separates it from what lies below.
class WindowFrame {
 public:
  static constexpr int kBorder = 1;
  static constexpr int kModalBorder = 4;
  static constexpr int kCaptionHeight = 19;
  static constexpr int kMenuBarHeight = 19;
  static constexpr int kBoxSize = 18;

  enum class Hit { kNone, kBorder, kSystemMenu, kMinimize, kCaption, kMenuBar, kClient };

  WindowFrame(const Rect& outer, const WindowStyle& style, bool has_menu, int border = kBorder);
  // The outer rectangle whose client area is `client`.
  static Rect OuterFor(const Rect& client, const WindowStyle& style, bool has_menu, int border);

  const Rect& outer() const { return outer_; }
  // Empty when the style has no such part.
  Rect caption_bar() const;
  Rect system_box() const;
  Rect minimize_box() const;
  Rect title_area() const;
  Rect menu_bar() const;
  Rect client() const;

  Hit HitTest(Point p) const;
  // Border, caption bar with title and boxes, separating lines, and a blank menu bar.
  void Paint(ChromePainter& painter, std::string_view title, bool active) const;

 private:
  int CaptionRows() const { return style_.caption ? kCaptionHeight : 0; }
  int MenuRows() const { return has_menu_ ? kMenuBarHeight : 0; }
  Rect Inner() const;
  void PaintBorder(ChromePainter& painter, bool active) const;
  void PaintCaption(ChromePainter& painter, std::string_view title, bool active) const;
  void PaintSystemBox(ChromePainter& painter) const;
  void PaintMinimizeBox(ChromePainter& painter) const;

  Rect outer_;
  WindowStyle style_;
  bool has_menu_;
  int border_;
};

}  // namespace platform
