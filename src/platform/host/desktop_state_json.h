#pragma once

#include <string>
#include <string_view>

#include "platform/ui/desktop.h"

namespace platform {

// The desktop as one JSON object on one line: `extra_fields` (members without braces, may be
// empty) first, then "windows" back to front, "dialog" (null when none is open), "open_menus"
// and "minimized". Rectangles are [x, y, width, height]: windows' in desktop coordinates,
// buttons' in their owner's client coordinates.
std::string DesktopStateJson(const Desktop& desktop, std::string_view extra_fields);

}  // namespace platform
