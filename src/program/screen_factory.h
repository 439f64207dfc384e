#pragma once

#include <memory>

#include "app/screen_registry.h"

namespace program {

// The factory of a screen window type constructed from (application, parent).
template <typename ScreenWindow>
app::ScreenRegistry::Factory MakeScreen() {
  return [](app::Application& app, platform::Window& parent) {
    return std::make_unique<ScreenWindow>(app, parent);
  };
}

}  // namespace program
