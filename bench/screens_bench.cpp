// A full paint of each recent-draw screen, and the skipping table's recount, through the whole
// program with no display.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/application.h"
#include "app/command_ids.h"
#include "platform/host/script_host.h"
#include "platform/ui/desktop.h"
#include "program/all_screens.h"
#include "resources/image_resources.h"

namespace {

struct Program {
  Program()
      : desktop(640, 480),
        app(desktop, program::AllScreens(),
            app::ApplicationOptions{.seed = 1u, .store_path = std::nullopt}) {
    desktop.RegisterIcon("NV", resources::LoadIconResource("NV"));
    app.Start();
    desktop.Update();
  }

  void Run(const std::string& lines) {
    std::ostringstream out;
    platform::ScriptHost host(
        desktop, [this] { return app.StateJsonFields(); }, out, out);
    std::istringstream script(lines);
    host.Run(script, "bench");
  }

  platform::Desktop desktop;
  app::Application app;
};

// Argument: the main window's button that opens the screen.
void BM_ScreenPaint(benchmark::State& state) {
  Program program;
  program.Run("press " + std::to_string(state.range(0)) + "\n");
  platform::Window* screen = program.desktop.front_window();
  for (auto _ : state) {
    screen->InvalidateAll(false);
    program.desktop.Update();
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_ScreenPaint)
    ->ArgName("button")
    ->Arg(1001)  // Regression Analyzer
    ->Arg(1002)  // Conjunction Analyzer
    ->Arg(1003)  // 'OVERDUE' Chart
    ->Arg(1005)  // Patterns
    ->Arg(1008)  // Skipping Habit Table
    ->Arg(1009)  // Random Numbers Generator
    ->Unit(benchmark::kMicrosecond);

void BM_SkipTableRecountSinceTheFirstDraw(benchmark::State& state) {
  Program program;
  program.Run("press 1008\nmenu 106\n");
  for (auto _ : state) {
    program.app.SendInternalCommand(app::kRedrawSkipTable);
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_SkipTableRecountSinceTheFirstDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
