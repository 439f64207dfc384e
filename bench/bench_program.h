#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "app/application.h"
#include "data/draw_store.h"
#include "platform/host/script_host.h"
#include "platform/ui/desktop.h"
#include "program/all_screens.h"
#include "random_store.h"
#include "resources/image_resources.h"

namespace bench {

// The whole program with every screen, started with no display, a fixed seed and the shipped
// history (nothing is written), driven by script lines.
struct BenchProgram {
  // `prepare` runs on the started application before its first paint, e.g. to grow the store.
  explicit BenchProgram(const std::function<void(app::Application&)>& prepare = {})
      : desktop(640, 480),
        app(desktop, program::AllScreens(),
            app::ApplicationOptions{.seed = 1u, .store_path = std::nullopt}) {
    desktop.RegisterIcon("NV", resources::LoadIconResource("NV"));
    app.Start();
    if (prepare) prepare(app);
    desktop.Update();
  }

  void Run(const std::string& lines) {
    std::ostringstream out;
    platform::ScriptHost host(
        desktop, [this] { return app.StateJsonFields(); }, out, out);
    std::istringstream script(lines);
    host.Run(script, "bench");
  }

  // One full paint of the window in front, its drawing calls dropped.
  void PaintFront() {
    desktop.front_window()->InvalidateAll(false);
    desktop.Update();
    desktop.recorder().Take();
  }

  platform::Desktop desktop;
  app::Application app;
};

}  // namespace bench
