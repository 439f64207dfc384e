#pragma once

#include "app/screen_registry.h"

namespace program {

// The date selectors (5, 7, 8) and the screens opened from them (11, 12, 13).
void RegisterArchiveScreens(app::ScreenRegistry& screens);

}  // namespace program
