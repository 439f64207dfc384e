/*
 * Works out where the parts of a frame lie and paints them. The rectangles are derived on each
 * call from the outer rectangle, the style, the menu flag and the border width, so painting and
 * HitTest share one geometry. Right and bottom edges lie just outside a rectangle, and the row at
 * the bottom of the caption or menu bar holds its separating line. The menu bar is left blank
 * here; PaintWindowFrame draws its items afterwards.
 */
#include "platform/ui/window_frame.h"

namespace platform {

WindowFrame::WindowFrame(const Rect& outer, const WindowStyle& style, bool has_menu, int border)
    : outer_(outer), style_(style), has_menu_(has_menu), border_(border) {}

// The reverse of client(): with caption, menu and border 1, top is 1 + 19 + 19 = 39, so client
// (1,39,639,479) gives outer (0,0,640,480).
Rect WindowFrame::OuterFor(const Rect& client, const WindowStyle& style, bool has_menu,
                           int border) {
  const int top = border + (style.caption ? kCaptionHeight : 0) + (has_menu ? kMenuBarHeight : 0);
  return Rect{client.left - border, client.top - top, client.right + border,
              client.bottom + border};
}

Rect WindowFrame::Inner() const { return outer_.Shrunken(border_); }

Rect WindowFrame::caption_bar() const {
  if (!style_.caption) return Rect{};
  const Rect inner = Inner();
  // One row short of kCaptionHeight: in a window at (0,0) with border 1 the bar takes rows 1 to 18
  // and its line row 19.
  return Rect{inner.left, inner.top, inner.right, inner.top + kCaptionHeight - 1};
}

Rect WindowFrame::system_box() const {
  if (!style_.caption || !style_.system_menu) return Rect{};
  const Rect bar = caption_bar();
  return Rect{bar.left, bar.top, bar.left + kBoxSize, bar.bottom};
}

Rect WindowFrame::minimize_box() const {
  if (!style_.caption || !style_.minimize_box) return Rect{};
  const Rect bar = caption_bar();
  return Rect{bar.right - kBoxSize, bar.top, bar.right, bar.bottom};
}

// With both boxes, a bar from 1 to 639 leaves 20 to 620 for the title.
Rect WindowFrame::title_area() const {
  Rect bar = caption_bar();
  if (bar.IsEmpty()) return bar;
  // Each box is followed by a separating line.
  if (style_.system_menu) bar.left += kBoxSize + 1;
  if (style_.minimize_box) bar.right -= kBoxSize + 1;
  return bar;
}

Rect WindowFrame::menu_bar() const {
  if (!has_menu_) return Rect{};
  const Rect inner = Inner();
  const int top = inner.top + CaptionRows();
  return Rect{inner.left, top, inner.right, top + kMenuBarHeight - 1};
}

Rect WindowFrame::client() const {
  Rect inner = Inner();
  inner.top += CaptionRows() + MenuRows();
  // A frame too small for its parts gives a client of zero width and height, so a bitmap sized
  // from it never gets a negative side.
  return inner.IsEmpty() ? Rect{inner.left, inner.top, inner.left, inner.top} : inner;
}

WindowFrame::Hit WindowFrame::HitTest(Point p) const {
  if (!outer_.Contains(p)) return Hit::kNone;
  if (client().Contains(p)) return Hit::kClient;
  // The boxes lie inside the caption bar, so they are tested before it.
  if (system_box().Contains(p)) return Hit::kSystemMenu;
  if (minimize_box().Contains(p)) return Hit::kMinimize;
  const Rect caption = caption_bar();
  // The extra row takes in the separating line. Without a caption the rectangle has no width and
  // so holds no point.
  if (Rect{caption.left, caption.top, caption.right, caption.bottom + 1}.Contains(p)) {
    return Hit::kCaption;
  }
  const Rect menu = menu_bar();
  if (Rect{menu.left, menu.top, menu.right, menu.bottom + 1}.Contains(p)) return Hit::kMenuBar;
  return Hit::kBorder;
}

void WindowFrame::Paint(ChromePainter& painter, std::string_view title, bool active) const {
  PaintBorder(painter, active);
  if (style_.caption) PaintCaption(painter, title, active);
  if (has_menu_) {
    const Rect menu = menu_bar();
    painter.Fill(menu, kMenuBackground);
    painter.HLine(menu.left, menu.right, menu.bottom, kFrameLine);
  }
}

void WindowFrame::PaintBorder(ChromePainter& painter, bool active) const {
  painter.Outline(outer_, kFrameLine);
  // A border of 1 is finished with the outline above; a border of 4 gets its band at 1 and 2 and
  // the inner line at 3.
  if (border_ <= 1) return;
  // A modal frame: a band in the caption colour between two black lines.
  for (int i = 1; i < border_ - 1; ++i) {
    painter.Outline(outer_.Shrunken(i), active ? kActiveBorder : kInactiveBorder);
  }
  painter.Outline(outer_.Shrunken(border_ - 1), kFrameLine);
}

void WindowFrame::PaintCaption(ChromePainter& painter, std::string_view title, bool active) const {
  const Rect bar = caption_bar();
  painter.HLine(bar.left, bar.right, bar.bottom, kFrameLine);
  const Rect area = title_area();
  painter.Fill(area, active ? kActiveCaption : kInactiveCaption);
  painter.CenteredText(area, title, kCaptionText);
  if (style_.system_menu) PaintSystemBox(painter);
  if (style_.minimize_box) PaintMinimizeBox(painter);
}

void WindowFrame::PaintSystemBox(ChromePainter& painter) const {
  const Rect box = system_box();
  painter.Fill(box, kFace);
  painter.VLine(box.right, box.top, box.bottom, kFrameLine);
  // The bar that stands for the system menu, with its shadow.
  const Rect bar = Rect::FromSize(box.left + 3, box.top + 7, 11, 4);
  // The shadow goes first, so that the bar covers all of it but one pixel at the right and bottom.
  painter.Fill(bar.Offset(1, 1), kFaceShadow);
  painter.Fill(bar, kFaceHighlight);
  painter.Outline(bar, kFrameLine);
}

void WindowFrame::PaintMinimizeBox(ChromePainter& painter) const {
  const Rect box = minimize_box();
  // This column lies outside the box, in the one title_area leaves free.
  painter.VLine(box.left - 1, box.top, box.bottom, kFrameLine);
  painter.Fill(box, kFace);
  painter.Bevel(box, 2, kFaceHighlight, kFaceShadow);
  painter.DownArrow(box, 4, kFaceText);
}

}  // namespace platform
