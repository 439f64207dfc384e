// The speed targets, each beside the floor it is measured against, all in one run: every kind of
// event from input to composed frame, one full paint of every screen, composing after a button
// click and one `shot`, on the shipped history and on a store grown to the calendar's end. The
// floors are a copy of one 640x480 frame and a fill of the 638x440 client area.
//
// Run with repetitions and take the minimum on a shared machine, e.g.
//   keldo_bench --benchmark_filter='Target|Floor' --benchmark_repetitions=9
// bench/count_instructions.sh gives instruction counts, which do not depend on the load.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_program.h"
#include "data/draw_store.h"
#include "measured.h"

namespace {

constexpr int kFrameBytes = 640 * 480 * 3;
constexpr int kClientBytes = 638 * 440 * 3;
constexpr int kLightGrayByte = 192;  // light gray is 192 in every channel, so a memset fills it

const std::vector<int> kStoreSizes = {data::DrawStore::kShippedDraws, data::DrawStore::kMaxDraws};

double Minimum(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// Every target benchmark reports the minimum of its repetitions beside the usual figures.
benchmark::internal::Benchmark* Configure(benchmark::internal::Benchmark* b) {
  return b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
}

void BM_Floor_MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrameBytes, 1);
  std::vector<std::uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    bench::Measure(state, [&] {
      std::memcpy(to.data(), from.data(), from.size());
      benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_Floor_MemcpyFrame)->Apply([](auto* b) { Configure(b); });

void BM_Floor_FillClientArea(benchmark::State& state) {
  std::vector<std::uint8_t> client(kClientBytes);
  for (auto _ : state) {
    bench::Measure(state, [&] {
      std::memset(client.data(), kLightGrayByte, client.size());
      benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(client.data());
  }
}
BENCHMARK(BM_Floor_FillClientArea)->Apply([](auto* b) { Configure(b); });

// One kind of event: the script that brings its screen to the front, the event lines taken in
// turn, and, for an event that opens a screen, the untimed line that closes it again.
struct EventKind {
  const char* name;
  std::string setup;
  std::vector<std::string> events;
  std::string undo;
};

const std::vector<EventKind>& EventKinds() {
  static const std::vector<EventKind> kinds = {
      {"PeriodButton",
       "press 1000\n",
       {"press 1017", "press 1018", "press 1019", "press 1020", "press 1021"},
       ""},
      {"NumberUp", "press 1001\n", {"press 1016"}, ""},
      // Numbers 1 and 2 of the Patterns' click column, in turn.
      {"PatternsClick", "press 1005\n", {"click 300 20", "click 300 25"}, ""},
      {"SkippingPeriod",
       "press 1008\n",
       {"menu 101", "menu 102", "menu 103", "menu 104", "menu 105", "menu 106"},
       ""},
      {"SelectorStep", "press 1004\n", {"press 1024", "press 1025"}, ""},
      {"OpenChart", "press 1004\n", {"press 1023"}, "press 1012"},
      // Number 1 of the entry grid, selected and deselected in turn.
      {"DataEntryClick", "press 1006\npress 1023\n", {"click 64 60"}, ""},
      {"OpenScreen", "", {"press 1000"}, "press 1013"},
  };
  return kinds;
}

void RunEvent(benchmark::State& state, const EventKind& kind, int draws) {
  bench::BenchProgram program([draws](app::Application& app) { bench::Grow(app.store(), draws); });
  program.Run(kind.setup);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string line = kind.events[next] + "\n";
    next = (next + 1) % kind.events.size();
    bench::Measure(state, [&] {
      program.Run(line);
      benchmark::DoNotOptimize(program.desktop.Compose().pixels().data());
    });
    if (!kind.undo.empty()) program.Run(kind.undo + "\n");
    program.desktop.recorder().Take();
  }
}

// Each screen by the script that opens it from the main window; the main window needs none.
struct Screen {
  const char* name;
  std::string opener;
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"Main", ""},
      {"Frequency", "press 1000\n"},
      {"Regression", "press 1001\n"},
      {"Conjunction", "press 1002\n"},
      {"Overdue", "press 1003\n"},
      {"ChartSelector", "press 1004\n"},
      {"Patterns", "press 1005\n"},
      {"EntrySelector", "press 1006\n"},
      {"GraphSelector", "press 1007\n"},
      {"Skipping", "press 1008\n"},
      {"Random", "press 1009\n"},
      {"FrequencyChart", "press 1004\npress 1023\n"},
      {"DataEntry", "press 1006\npress 1023\n"},
      {"TrendGraph", "press 1007\npress 1023\n"},
  };
  return screens;
}

void RunPaint(benchmark::State& state, const Screen& screen, int draws) {
  bench::BenchProgram program([draws](app::Application& app) { bench::Grow(app.store(), draws); });
  program.Run(screen.opener);
  for (auto _ : state) bench::Measure(state, [&] { program.PaintFront(); });
}

// A period button pressed and its chart repainted untimed; only the composing is measured.
void BM_Target_ComposeAfterButtonClick(benchmark::State& state) {
  bench::BenchProgram program;
  program.Run("press 1000\n");
  int button = 1017;
  for (auto _ : state) {
    program.Run("press " + std::to_string(button) + "\n");
    button = button == 1021 ? 1017 : button + 1;
    bench::Measure(state,
                   [&] { benchmark::DoNotOptimize(program.desktop.Compose().pixels().data()); });
    program.desktop.recorder().Take();
  }
}
BENCHMARK(BM_Target_ComposeAfterButtonClick)->Apply([](auto* b) { Configure(b); });

// One `shot` of the desktop with a screen in front; the picture's size is the counter "bytes".
void RunShot(benchmark::State& state, const Screen& screen) {
  bench::BenchProgram program;
  program.Run(screen.opener);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("keldo-shot-bench-" + std::to_string(getpid()) + ".png");
  const std::string line = "shot " + path.string() + "\n";
  for (auto _ : state) bench::Measure(state, [&] { program.Run(line); });
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
  std::filesystem::remove(path, error);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const EventKind& kind : EventKinds()) {
    for (const int draws : kStoreSizes) {
      const std::string name =
          std::string("BM_Target_Event/") + kind.name + "/draws:" + std::to_string(draws);
      Configure(benchmark::RegisterBenchmark(
          name.c_str(), [&kind, draws](benchmark::State& s) { RunEvent(s, kind, draws); }));
    }
  }
  for (const Screen& screen : Screens()) {
    for (const int draws : kStoreSizes) {
      const std::string name =
          std::string("BM_Target_Paint/") + screen.name + "/draws:" + std::to_string(draws);
      Configure(benchmark::RegisterBenchmark(
          name.c_str(), [&screen, draws](benchmark::State& s) { RunPaint(s, screen, draws); }));
    }
  }
  for (const char* name : {"Main", "Frequency", "Patterns", "FrequencyChart"}) {
    const Screen& screen =
        *std::find_if(Screens().begin(), Screens().end(),
                      [name](const Screen& s) { return s.name == std::string(name); });
    Configure(benchmark::RegisterBenchmark((std::string("BM_Target_Shot/") + name).c_str(),
                                           [&screen](benchmark::State& s) { RunShot(s, screen); }));
  }
  return true;
}();

}  // namespace
