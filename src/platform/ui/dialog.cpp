#include "platform/ui/dialog.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window.h"
#include "platform/ui/word_wrap.h"

namespace platform {
namespace {

Rect ToPixels(int x, int y, int width, int height) {
  return Rect::FromSize(x * kDialogUnitPixels, y * kDialogUnitPixels, width * kDialogUnitPixels,
                        height * kDialogUnitPixels);
}

bool IsText(DialogControlKind kind) {
  return kind == DialogControlKind::kText || kind == DialogControlKind::kCenteredText;
}

}  // namespace

Dialog::Dialog(const DialogTemplate& resource, Window& owner, const Desktop& desktop)
    : name_(resource.name),
      caption_(resource.caption),
      owner_(&owner),
      system_menu_(resource.system_menu) {
  const Rect owner_client = owner.client_rect();
  client_ = ToPixels(resource.x, resource.y, resource.width, resource.height)
                .Offset(owner_client.left, owner_client.top);
  for (const DialogControl& source : resource.controls) {
    const Rect rect = ToPixels(source.x, source.y, source.width, source.height);
    if (source.kind == DialogControlKind::kButton) {
      buttons_.push_back(std::make_unique<PushButton>(source.id, source.text, rect));
      continue;
    }
    Control control{source, rect, {}, std::nullopt};
    if (IsText(source.kind)) control.lines = WrapText(source.text, rect.Width(), SystemFont());
    if (source.kind == DialogControlKind::kIcon) {
      if (const Bitmap* icon = desktop.FindIcon(source.text)) control.icon = *icon;
    }
    controls_.push_back(std::move(control));
  }
  focused_ = default_button() != nullptr ? default_button()
                                         : (buttons_.empty() ? nullptr : buttons_.front().get());
}

WindowFrame Dialog::frame() const {
  const WindowStyle style{.caption = true, .system_menu = system_menu_, .minimize_box = false};
  return WindowFrame(WindowFrame::OuterFor(client_, style, false, WindowFrame::kModalBorder), style,
                     false, WindowFrame::kModalBorder);
}

PushButton* Dialog::FindButton(int id) const {
  for (const auto& button : buttons_) {
    if (button->id() == id) return button.get();
  }
  return nullptr;
}

PushButton* Dialog::ButtonAt(Point desktop_point) const {
  const Point p{desktop_point.x - client_.left, desktop_point.y - client_.top};
  for (const auto& button : buttons_) {
    if (button->rect().Contains(p) && client_.Contains(desktop_point)) return button.get();
  }
  return nullptr;
}

void Dialog::FocusNext() {
  if (buttons_.empty()) return;
  auto current = std::find_if(buttons_.begin(), buttons_.end(),
                              [this](const auto& button) { return button.get() == focused_; });
  if (current == buttons_.end() || ++current == buttons_.end()) current = buttons_.begin();
  focused_ = current->get();
}

std::vector<std::string> Dialog::texts() const {
  std::vector<std::string> result;
  for (const Control& control : controls_) {
    if (IsText(control.source.kind)) result.push_back(control.source.text);
  }
  return result;
}

std::vector<std::vector<std::string>> Dialog::text_lines() const {
  std::vector<std::vector<std::string>> result;
  for (const Control& control : controls_) {
    if (IsText(control.source.kind)) result.push_back(control.lines);
  }
  return result;
}

void Dialog::Paint(ChromePainter& painter) const {
  frame().Paint(painter, caption_, true);
  ChromePainter inside = painter.Clipped(client_);
  inside.Fill(client_, kDialogBackground);
  for (const Control& control : controls_) PaintControl(inside, control);
}

void Dialog::PaintControl(ChromePainter& painter, const Control& control) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  switch (control.source.kind) {
    case DialogControlKind::kText:
      PaintText(painter, control, false);
      break;
    case DialogControlKind::kCenteredText:
      PaintText(painter, control, true);
      break;
    case DialogControlKind::kIcon:
      if (control.icon) {
        ChromePainter area = painter.Clipped(rect);
        area.Blit(*control.icon, Point{rect.left, rect.top});
      }
      break;
    case DialogControlKind::kBlackFrame:
      painter.Outline(rect, kFrameLine);
      break;
    case DialogControlKind::kButton:
      break;
  }
}

void Dialog::PaintText(ChromePainter& painter, const Control& control, bool centred) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  ChromePainter area = painter.Clipped(rect);
  const Font& font = SystemFont();
  int y = rect.top;
  for (const std::string& line : control.lines) {
    const int width = font.TextWidth(line);
    const int x = centred ? rect.left + (rect.Width() - width) / 2 : rect.left;
    area.Text(Point{x, y}, line, kDialogText);
    y += font.height();
  }
}

}  // namespace platform
