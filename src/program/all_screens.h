#pragma once

#include "app/screen_registry.h"

namespace program {

// Every screen of the program, by its screen state.
app::ScreenRegistry AllScreens();

}  // namespace program
