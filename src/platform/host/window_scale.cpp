/*
 * Finds the largest whole-number enlargement that fits the room left inside the window manager's
 * frame, then holds the request to it.
 */
#include "platform/host/window_scale.h"

#include <algorithm>

namespace platform {

ScaleChoice ChooseScale(int requested, int width, int height, int usable_width, int usable_height) {
  const int across = (usable_width - kManagerFrameWidth) / std::max(1, width);
  const int down = (usable_height - kManagerFrameHeight) / std::max(1, height);
  // For 640x480 in 1920x1050, across is 1904 / 640 = 2 and down is 1002 / 480 = 2, so 2 fits.
  const int fitting = std::max(1, std::min(across, down));
  if (requested <= 0) return ScaleChoice{fitting, {}};
  if (requested <= fitting) return ScaleChoice{requested, {}};
  return ScaleChoice{fitting, "--scale " + std::to_string(requested) +
                                  " does not fit the display (" + std::to_string(usable_width) +
                                  "x" + std::to_string(usable_height) + " free): using " +
                                  std::to_string(fitting)};
}

}  // namespace platform
