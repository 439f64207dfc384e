#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/ui/desktop.h"

namespace platform {

struct SdlHostOptions {
  int scale = 0;                 // 0: the largest whole scale that fits the display
  const Bitmap* icon = nullptr;  // the window icon
  const char* title = "";
  // Where the instance lock stands: a second start rings the bell beside it to bring this
  // window to the front. An empty folder listens for none.
  std::filesystem::path instance_folder = {};
  std::string instance_name = {};
  // What a second start asked for besides the front, on the loop's thread once the window is in
  // front: the bell's message, never empty.
  std::function<void(const std::string& message)> on_second_start = {};
};

// Shows the desktop in a real window and turns mouse and keyboard into desktop events until the
// desktop quits or the host window is closed (which closes the main window).
class SdlHost {
 public:
  // Whether a display is there to open a window on (DISPLAY or WAYLAND_DISPLAY).
  static bool DisplayAvailable();
  // Returns the exit code: 0 after a normal end, 1 when the window could not be opened or the
  // display went away.
  static int Run(Desktop& desktop, const SdlHostOptions& options);
};

}  // namespace platform
