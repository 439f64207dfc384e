#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "app/application.h"
#include "data/draw_store.h"
#include "platform/host/script_host.h"
#include "platform/ui/desktop.h"
#include "program/all_screens.h"
#include "resources/image_resources.h"

namespace bench {

// Twenty numbers on from 20 * row around the circle 1..70, ascending.
inline data::Draw RotatingDraw(int row) {
  data::Draw draw{};
  for (int j = 0; j < data::kNumbersPerDraw; ++j) {
    draw[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((20 * row + j) % 70 + 1);
  }
  std::sort(draw.begin(), draw.end());
  return draw;
}

// Enters draws until the store holds `total_draws`.
inline void Grow(data::DrawStore& store, int total_draws) {
  for (int row = store.total_draws(); row < total_draws; ++row) {
    store.StoreDraw(data::DrawStore::kNewDrawSlot, RotatingDraw(row), nullptr);
  }
}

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
