#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/desktop.h"

namespace platform {

// The desktop in a web page: turns the page's mouse and keyboard events into desktop events and
// hands out the composed picture for the page's canvas. It knows nothing of the browser itself;
// the page's glue calls it with what its events carry.
class WebHost {
 public:
  // Mouse buttons and button masks as the page's mouse events number them.
  static constexpr int kLeftButton = 0;
  static constexpr int kRightButton = 2;
  static constexpr int kLeftButtonMask = 1;

  explicit WebHost(Desktop& desktop) : desktop_(desktop) {}

  // Mouse events, at desktop pixels; `button` is the event's button, `buttons` the mask of
  // those held down. The left button acts as on the desktop, and the right one's press too.
  void MouseDown(Point at, int button);
  void MouseUp(Point at, int button);
  void MouseMove(Point at, int buttons);

  // A key by the name the page's keyboard event gives it ("Enter", "ArrowLeft", "F4", " "),
  // with the modifiers held. Returns whether the desktop takes the key, so that the page keeps
  // the browser from acting on it as well.
  bool KeyDown(std::string_view key, bool alt, bool shift);
  // A key let go. Alt opens the menu bar only when it is let go with no other key or button
  // pressed since it went down, so that Alt+F4 and the like stay combinations.
  void KeyUp(std::string_view key);

  // The composed desktop as RGBA bytes, row by row, as the canvas's image data holds them.
  // Only what the desktop composed again since the last call is converted again.
  const std::vector<std::uint8_t>& Frame();
  // The part of the picture the last Frame() changed, for a page that copies only that much to
  // its canvas; empty when nothing changed.
  const Rect& frame_changed() const { return frame_changed_; }

  // The desktop key a page key stands for, if any (Alt alone is KeyUp's).
  static std::optional<Key> KeyFor(std::string_view key, bool alt, bool shift);

  Desktop& desktop() { return desktop_; }

 private:
  Desktop& desktop_;
  // Whether the left button went down on the desktop and has not come up there yet.
  bool left_down_ = false;
  // Whether Alt went down and nothing else has been pressed since.
  bool alt_alone_ = false;
  std::vector<std::uint8_t> rgba_;
  Rect frame_changed_;
};

}  // namespace platform
