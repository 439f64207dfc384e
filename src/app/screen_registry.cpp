/*
 * Finds a factory by screen state and calls it, passing ownership of the new window to the caller.
 */
#include "app/screen_registry.h"

#include "app/screen_window.h"

namespace app {

std::unique_ptr<ScreenWindow> ScreenRegistry::Create(int screen_state, Application& app,
                                                     platform::Window& parent) const {
  auto found = factories_.find(screen_state);
  if (found == factories_.end()) return nullptr;
  return found->second(app, parent);
}

}  // namespace app
