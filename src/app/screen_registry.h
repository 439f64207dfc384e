#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/ui/window.h"

namespace app {

class Application;
class ScreenWindow;

// Makes the window of each screen by its screen state, so that the shell opens and closes every
// screen the same way while each screen module only adds its window type.
class ScreenRegistry {
 public:
  using Factory =
      std::function<std::unique_ptr<ScreenWindow>(Application&, platform::Window& parent)>;

  void Register(int screen_state, Factory factory) {
    factories_[screen_state] = std::move(factory);
  }
  bool Has(int screen_state) const { return factories_.count(screen_state) != 0; }
  // Null when no screen of that state is registered.
  std::unique_ptr<ScreenWindow> Create(int screen_state, Application& app,
                                       platform::Window& parent) const;

 private:
  std::map<int, Factory> factories_;
};

}  // namespace app
