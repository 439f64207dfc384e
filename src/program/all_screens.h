#pragma once

#include "app/screen_table.h"

namespace program {

// Every screen of the program, one row each.
app::ScreenTable AllScreens();

}  // namespace program
