// The web page's program measured natively, as the page drives it: the same start and the same
// click to an RGBA frame that bench/web_page_timing.mjs measures in the browser.
#include <benchmark/benchmark.h>

#include "program/web_program.h"

namespace {

// No store file is there, so the program starts on the shipped history and writes nothing.
program::WebProgramOptions Options() {
  return program::WebProgramOptions{.seed = 1,
                                    .store_path = "/nonexistent/keldo-bench/draws.img",
                                    .scratch_folder = "/nonexistent/keldo-bench/loaded"};
}

void Click(platform::WebHost& host, platform::Point at) {
  host.MouseDown(at, platform::WebHost::kLeftButton);
  host.MouseUp(at, platform::WebHost::kLeftButton);
}

void BM_WebProgramStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    program::WebProgram web(Options());
    benchmark::DoNotOptimize(web.host().Frame().data());
  }
}
BENCHMARK(BM_WebProgramStartToFirstFrame)->Unit(benchmark::kMicrosecond);

// The Frequency Analyzer's "1 Week" and "3 Weeks" in turn, each a full repaint of its chart.
void BM_WebHostPeriodClickToFrame(benchmark::State& state) {
  program::WebProgram web(Options());
  Click(web.host(), platform::Point{125, 316});
  bool week = true;
  for (auto _ : state) {
    Click(web.host(), week ? platform::Point{476, 454} : platform::Point{372, 454});
    benchmark::DoNotOptimize(web.host().Frame().data());
    week = !week;
  }
}
BENCHMARK(BM_WebHostPeriodClickToFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
