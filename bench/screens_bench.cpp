// A full paint of each recent-draw screen, and the skipping table's recount, through the whole
// program with no display.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "resources/command_ids.h"

namespace {

// Arguments: the main window's button that opens the screen, and the game's pool: the built-in
// 20 of 70, or 420 random draws of a 20-of-80 game, whose paints should take as long.
void BM_ScreenPaint(benchmark::State& state) {
  const int pool = static_cast<int>(state.range(1));
  bench::BenchProgram program([pool](app::Application& app) {
    if (pool == 70) return;
    const data::Game game{.name = "daily80", .pool = pool, .drawn = 20};
    app.store() = bench::GameStore(game, data::DrawStore::kShippedDraws);
  });
  program.Run("press " + std::to_string(state.range(0)) + "\n");
  for (auto _ : state) program.PaintFront();
}
BENCHMARK(BM_ScreenPaint)
    ->ArgNames({"button", "pool"})
    ->ArgsProduct({{1000,   // Frequency Analyzer
                    1001,   // Regression Analyzer
                    1002,   // Conjunction Analyzer
                    1003,   // 'OVERDUE' Chart
                    1005,   // Patterns
                    1008,   // Skipping Habit Table
                    1009},  // Random Numbers Generator
                   {70, 80}})
    ->Unit(benchmark::kMicrosecond);

void BM_SkipTableRecountSinceTheFirstDraw(benchmark::State& state) {
  bench::BenchProgram program;
  program.Run("press 1008\nmenu 106\n");
  for (auto _ : state) {
    program.app.SendInternalCommand(resources::kRedrawSkipTable);
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_SkipTableRecountSinceTheFirstDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
