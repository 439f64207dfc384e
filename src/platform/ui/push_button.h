#pragma once

#include <string>

#include "platform/gfx/rect.h"

namespace platform {

// A push-button child. A click (press and release inside) reaches the owning window as
// OnCommand(id).
class PushButton {
 public:
  PushButton(int id, std::string caption, const Rect& rect)
      : id_(id), caption_(std::move(caption)), rect_(rect) {}

  int id() const { return id_; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption) { caption_ = std::move(caption); }
  const Rect& rect() const { return rect_; }  // in the owner's client coordinates
  bool pressed() const { return pressed_; }
  void set_pressed(bool pressed) { pressed_ = pressed; }

 private:
  int id_;
  std::string caption_;
  Rect rect_;
  bool pressed_ = false;
};

}  // namespace platform
