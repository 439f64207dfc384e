#pragma once

namespace platform {

// The frame of a window. Every window here is a pop-up without sizing border or maximise box.
struct WindowStyle {
  bool caption = true;
  bool system_menu = false;  // the system-menu box: Close (Alt+F4)
  bool minimize_box = false;
  friend bool operator==(const WindowStyle&, const WindowStyle&) = default;
};

}  // namespace platform
