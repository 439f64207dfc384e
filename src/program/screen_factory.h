#pragma once

#include <memory>

#include "app/screen_table.h"

namespace program {

// The factory of a screen window type constructed from (application, parent, its row).
template <typename ScreenWindow>
app::ScreenFactory MakeScreen() {
  return [](app::Application& app, platform::Window& parent, const app::ScreenRow& row) {
    return std::make_unique<ScreenWindow>(app, parent, row);
  };
}

}  // namespace program
