// Start-up and the Frequency Analyzer, measured through the whole program with no display.
#include <benchmark/benchmark.h>

#include "bench_program.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // Built anew on each iteration, so the time covers construction, start-up, the first update
    // and, at the end of the body, the tear-down.
    bench::BenchProgram program;
    benchmark::DoNotOptimize(program.desktop.Compose());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_FrequencyAnalyzerPaint(benchmark::State& state) {
  bench::BenchProgram program;
  // The screen is opened once before the loop; only the repaints are timed.
  program.Run("press 1000\n");
  for (auto _ : state) program.PaintFront();
}
BENCHMARK(BM_FrequencyAnalyzerPaint)->Unit(benchmark::kMicrosecond);

void BM_PeriodButtonToComposedPixels(benchmark::State& state) {
  bench::BenchProgram program;
  program.Run("press 1000\n");
  int button = 1017;
  for (auto _ : state) {
    program.Run("press " + std::to_string(button) + "\n");
    benchmark::DoNotOptimize(program.desktop.Compose());
    program.desktop.recorder().Take();
    // Steps through 1017 to 1021 and then starts again at 1017, so no press repeats the button
    // before it.
    button = button == 1021 ? 1017 : button + 1;
  }
}
BENCHMARK(BM_PeriodButtonToComposedPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
