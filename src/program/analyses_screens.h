#pragma once

#include "app/screen_registry.h"

namespace program {

// The recent-draw screens: 1, 2, 3, 4, 6, 9 and 10.
void RegisterAnalysesScreens(app::ScreenRegistry& screens);

}  // namespace program
