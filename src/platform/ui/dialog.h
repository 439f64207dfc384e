#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/push_button.h"
#include "platform/ui/window_frame.h"

namespace platform {

class Desktop;
class Window;

// A modal dialog made from a template: modal frame, caption bar, optional system-menu box and
// the controls laid out in pixels. The desktop routes input to it and composes it over the
// windows; it closes when one of its buttons is clicked, on Enter, Escape or Close.
class Dialog {
 public:
  // The dialog's client area stands at the template's position from the top left of the
  // owner's client area; icons are looked up on `desktop`.
  Dialog(const DialogTemplate& resource, Window& owner, const Desktop& desktop);

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  Window& owner() const { return *owner_; }
  bool system_menu() const { return system_menu_; }

  // In desktop coordinates.
  Rect outer_rect() const { return frame().outer(); }
  Rect client_rect() const { return client_; }
  WindowFrame frame() const;
  void MoveBy(int dx, int dy) { client_ = client_.Offset(dx, dy); }

  // Buttons' rectangles are in the dialog's client coordinates.
  const std::vector<std::unique_ptr<PushButton>>& buttons() const { return buttons_; }
  PushButton* FindButton(int id) const;
  PushButton* ButtonAt(Point desktop_point) const;
  // The OK button (id 1), which Enter presses; null when there is none.
  PushButton* default_button() const { return FindButton(1); }
  PushButton* focused_button() const { return focused_; }
  void SetFocus(PushButton* button) { focused_ = button; }
  void FocusNext();

  // The texts of the static text controls, in the order they were created.
  std::vector<std::string> texts() const;
  // The lines the static text controls show, after wrapping, in the order they were created.
  std::vector<std::vector<std::string>> text_lines() const;

  // The frame and every control but the buttons, which the desktop paints as parts of their own.
  void Paint(ChromePainter& painter) const;

 private:
  struct Control {
    DialogControl source;
    Rect rect;  // pixels, client coordinates
    std::vector<std::string> lines;
    std::optional<Bitmap> icon;
  };

  void PaintControl(ChromePainter& painter, const Control& control) const;
  void PaintText(ChromePainter& painter, const Control& control, bool centred) const;

  std::string name_;
  std::string caption_;
  Window* owner_;
  bool system_menu_;
  Rect client_;
  std::vector<Control> controls_;
  std::vector<std::unique_ptr<PushButton>> buttons_;
  PushButton* focused_ = nullptr;
};

}  // namespace platform
