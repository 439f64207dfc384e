// Start-up and the Frequency Analyzer, measured through the whole program with no display.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/application.h"
#include "platform/host/script_host.h"
#include "platform/ui/desktop.h"
#include "program/all_screens.h"
#include "resources/image_resources.h"

namespace {

struct Program {
  Program() : desktop(640, 480), app(desktop, program::AllScreens(), app::ApplicationOptions{}) {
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

void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Program program;
    benchmark::DoNotOptimize(program.desktop.Compose());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_FrequencyAnalyzerPaint(benchmark::State& state) {
  Program program;
  program.Run("press 1000\n");
  platform::Window* screen = program.desktop.front_window();
  for (auto _ : state) {
    screen->InvalidateAll(false);
    program.desktop.Update();
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_FrequencyAnalyzerPaint)->Unit(benchmark::kMicrosecond);

void BM_PeriodButtonToComposedPixels(benchmark::State& state) {
  Program program;
  program.Run("press 1000\n");
  int button = 1017;
  for (auto _ : state) {
    program.Run("press " + std::to_string(button) + "\n");
    benchmark::DoNotOptimize(program.desktop.Compose());
    program.desktop.recorder().Take();
    button = button == 1021 ? 1017 : button + 1;
  }
}
BENCHMARK(BM_PeriodButtonToComposedPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
