#pragma once

#include <string>

namespace platform {

// Room that a window manager's frame (title bar and borders) takes round a window.
inline constexpr int kManagerFrameWidth = 16;
inline constexpr int kManagerFrameHeight = 48;

struct ScaleChoice {
  int scale = 1;
  std::string message;  // why a requested scale was lowered; empty when it was not
};

// The scale at which a desktop of `width` by `height` is shown in a display area of `usable_width`
// by `usable_height` (the display less its panels). `requested` 0 asks for the largest whole
// scale that fits with the window manager's frame; a larger request than that is lowered to
// it, with a message. Scale 1 is used when not even that fits.
ScaleChoice ChooseScale(int requested, int width, int height, int usable_width, int usable_height);

}  // namespace platform
