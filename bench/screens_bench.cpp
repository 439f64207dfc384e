// A full paint of each recent-draw screen, and the skipping table's recount, through the whole
// program with no display.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "resources/command_ids.h"

namespace {

// Argument: the main window's button that opens the screen.
void BM_ScreenPaint(benchmark::State& state) {
  bench::BenchProgram program;
  program.Run("press " + std::to_string(state.range(0)) + "\n");
  for (auto _ : state) program.PaintFront();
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
  bench::BenchProgram program;
  program.Run("press 1008\nmenu 106\n");
  for (auto _ : state) {
    program.app.SendInternalCommand(resources::kRedrawSkipTable);
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_SkipTableRecountSinceTheFirstDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
