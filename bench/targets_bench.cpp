// The speed targets, each beside the floor it is measured against, all in one run: every kind of
// event from input to composed frame, opening every screen, every screen opened and closed in
// turn as a user does it, one full paint of every screen, one `shot` and the script start-up, on
// the shipped history and on stores of seeded random draws grown a quarter of the way and all the
// way to the calendar's end. The floors are a copy of one 640x480 frame, a fill of the 638x440
// client area and the start of a trivial program.
//
// Every benchmark keeps the quickest of its single measurements (a shared machine only ever adds
// time), and at exit the run prints the table of targets: each minimum, its floor's minimum, the
// ratio and the target ratio. For example
//   keldo_bench --benchmark_filter='Target|Floor' --benchmark_min_time=0.2
// bench/count_instructions.sh gives instruction counts, which do not depend on the load. The real
// window's click is measured by bench/window_click_timing.py, the web page's by
// bench/web_page_timing.mjs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bench_program.h"
#include "data/draw_store.h"
#include "measured.h"
#include "program/web_program.h"

extern char** environ;

namespace {

constexpr int kFrameBytes = 640 * 480 * 3;
constexpr int kClientBytes = 638 * 440 * 3;
constexpr int kLightGrayByte = 192;  // light gray is 192 in every channel, so a memset fills it

// The shipped history, a store a quarter of the way to the calendar's end and a full one.
const std::vector<int> kStoreSizes = {data::DrawStore::kShippedDraws, 8359,
                                      data::DrawStore::kMaxDraws};

// What a target is measured against.
enum class Floor { kFrameCopy, kClientFill, kTrivialProgram, kNone };

const char* FloorName(Floor floor) {
  switch (floor) {
    case Floor::kFrameCopy:
      return "frame copy";
    case Floor::kClientFill:
      return "client fill";
    case Floor::kTrivialProgram:
      return "trivial program";
    case Floor::kNone:
      break;
  }
  return "";
}

// One row of the table: a target and the benchmarks measured for it.
struct TargetRow {
  std::string title;
  Floor floor;
  double limit;  // the largest ratio to the floor, or for Floor::kNone microseconds
};

// The quickest measurement of every benchmark of this run, and the table printed from them.
class TargetTable {
 public:
  static TargetTable& Get() {
    static TargetTable table;
    return table;
  }

  void Note(const std::string& row, const std::string& name, double seconds) {
    Entry& entry = entries_[row][name];
    entry.seconds = std::min(entry.seconds, seconds);
    ++entry.count;
  }
  // The case's own floor: the work it cannot skip however it draws, measured beside it.
  void NoteOwnFloor(const std::string& row, const std::string& name, double seconds,
                    const std::string& what) {
    Entry& entry = entries_[row][name];
    if (seconds < entry.own_floor) {
      entry.own_floor = seconds;
      entry.own_floor_what = what;
    }
  }
  void NoteFloor(Floor floor, double seconds) {
    double& best =
        floors_.try_emplace(floor, std::numeric_limits<double>::infinity()).first->second;
    best = std::min(best, seconds);
  }

  ~TargetTable() { Print(); }

 private:
  struct Entry {
    double seconds = std::numeric_limits<double>::infinity();
    long long count = 0;
    double own_floor = std::numeric_limits<double>::infinity();
    std::string own_floor_what;
  };
  TargetTable() = default;

  void Print() const {
    if (entries_.empty()) return;
    std::printf("\nTargets: the quickest of N measurements, beside the quickest floor\n");
    for (const auto& [floor, seconds] : floors_) {
      std::printf("  floor %-16s %10.2f us\n", FloorName(floor), seconds * 1e6);
    }
    for (const TargetRow& row : Rows()) {
      const auto found = entries_.find(row.title);
      if (found == entries_.end()) continue;
      std::printf("\n%s: target %s\n", row.title.c_str(), LimitText(row).c_str());
      for (const auto& [name, entry] : found->second) PrintEntry(row, name, entry);
    }
  }

  void PrintEntry(const TargetRow& row, const std::string& name, const Entry& entry) const {
    const double us = entry.seconds * 1e6;
    if (row.floor == Floor::kNone) {
      std::printf("  %-44s %10.2f us                 %s (N=%lld)\n", name.c_str(), us,
                  us <= row.limit ? "met" : "MISSED", entry.count);
      return;
    }
    const auto floor = floors_.find(row.floor);
    if (floor == floors_.end()) {
      std::printf("  %-44s %10.2f us  (floor not measured in this run)\n", name.c_str(), us);
      return;
    }
    const double ratio = entry.seconds / floor->second;
    std::printf("  %-44s %10.2f us  %6.2fx %-15s %s (N=%lld)%s\n", name.c_str(), us, ratio,
                FloorName(row.floor), ratio <= row.limit ? "met" : "MISSED", entry.count,
                OwnFloorText(entry).c_str());
  }

  static std::string OwnFloorText(const Entry& entry) {
    if (entry.own_floor_what.empty()) return "";
    char text[160];
    std::snprintf(text, sizeof text, "; own floor %.2f us (%s), %.2fx it", entry.own_floor * 1e6,
                  entry.own_floor_what.c_str(), entry.seconds / entry.own_floor);
    return text;
  }

  static std::string LimitText(const TargetRow& row) {
    char text[64];
    if (row.floor == Floor::kNone) {
      std::snprintf(text, sizeof text, "<= %.0f us", row.limit);
    } else {
      std::snprintf(text, sizeof text, "<= %.0fx %s", row.limit, FloorName(row.floor));
    }
    return text;
  }

 public:
  static const std::vector<TargetRow>& Rows() {
    static const std::vector<TargetRow> rows = {
        {"events on a screen", Floor::kFrameCopy, 3},
        {"other events", Floor::kFrameCopy, 3},
        {"opening a screen from the main window", Floor::kFrameCopy, 3},
        {"opening the Frequency Chart", Floor::kFrameCopy, 3},
        {"opening a screen in turn (median)", Floor::kFrameCopy, 3},
        {"closing a screen in turn (median)", Floor::kFrameCopy, 3},
        {"full paint of each screen", Floor::kClientFill, 3},
        {"one shot", Floor::kNone, 2000},
        {"--script start-up printing state", Floor::kTrivialProgram, 3},
        {"web host click to RGBA frame (native build)", Floor::kFrameCopy, 3},
    };
    return rows;
  }

 private:
  std::map<std::string, std::map<std::string, Entry>> entries_;
  std::map<Floor, double> floors_;
};

// Every target benchmark reports the minimum of its repetitions beside the usual figures.
benchmark::internal::Benchmark* Configure(benchmark::internal::Benchmark* b) {
  return b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", [](auto& v) {
    return *std::min_element(v.begin(), v.end());
  });
}

// Times `body` as bench::Measure does and notes the time under `row` and `name`.
template <typename Body>
void MeasureTarget(benchmark::State& state, const std::string& row, const std::string& name,
                   Body&& body) {
  const double seconds = bench::Measure(state, body);
  TargetTable::Get().Note(row, name, seconds);
}

template <typename Body>
void MeasureFloor(benchmark::State& state, Floor floor, Body&& body) {
  TargetTable::Get().NoteFloor(floor, bench::Measure(state, body));
}

void BM_Floor_MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint8_t> from(kFrameBytes, 1);
  std::vector<std::uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    MeasureFloor(state, Floor::kFrameCopy, [&] {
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
    MeasureFloor(state, Floor::kClientFill, [&] {
      std::memset(client.data(), kLightGrayByte, client.size());
      benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(client.data());
  }
}
BENCHMARK(BM_Floor_FillClientArea)->Apply([](auto* b) { Configure(b); });

// What a case cannot skip however cleverly it draws: each pixel it changes copied out into the
// frame, rectangle by rectangle and row by row as the program composes them (the rectangles are
// those the desktop composed again), and for a case that stands on a kept background, copied in
// from it first, as one block: the least a copy of those pixels can cost. The copies run on
// frame-sized buffers and the quickest of many rounds is the floor.
double CopyFloorSeconds(const std::vector<platform::Rect>& rects, int copies) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  constexpr int kRounds = 200;
  static std::vector<std::uint8_t> from(kFrameBytes, 1);
  static std::vector<std::uint8_t> to(kFrameBytes);
  static std::vector<std::uint8_t> kept(kFrameBytes, 2);
  std::size_t block = 0;
  for (const platform::Rect& r : rects)
    block += static_cast<std::size_t>(r.Width()) * r.Height() * 3;
  block = std::min<std::size_t>(block, kFrameBytes);
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    if (copies > 1) std::memcpy(from.data(), kept.data(), block);
    for (const platform::Rect& r : rects) {
      const platform::Rect inside = r.Intersect(platform::Rect{0, 0, kWidth, kHeight});
      const auto bytes = static_cast<std::size_t>(inside.Width()) * 3;
      for (int y = inside.top; y < inside.bottom; ++y) {
        const auto at = (static_cast<std::size_t>(y) * kWidth + inside.left) * 3;
        std::memcpy(to.data() + at, from.data() + at, bytes);
      }
    }
    benchmark::ClobberMemory();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// One copy of the client area's bytes in one block, the least a full paint can cost.
double ClientCopySeconds() {
  constexpr int kRounds = 200;
  static std::vector<std::uint8_t> from(kClientBytes, 1);
  static std::vector<std::uint8_t> to(kClientBytes);
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

std::string CopyFloorText(long long pixels, int copies) {
  return std::to_string(copies) + (copies == 1 ? " copy of " : " copies of ") +
         std::to_string(pixels) + " px";
}

// Notes the copy floor of the rectangles the last composing changed, for a case that restores
// them from a kept background (two copies: in and out) or only composes them (one).
void NoteCopyFloor(const std::string& row, const std::string& name,
                   const std::vector<platform::Rect>& rects, int copies) {
  if (rects.empty()) return;
  long long pixels = 0;
  for (const platform::Rect& r : rects) pixels += static_cast<long long>(r.Width()) * r.Height();
  TargetTable::Get().NoteOwnFloor(row, name, CopyFloorSeconds(rects, copies),
                                  CopyFloorText(pixels, copies));
}

// One kind of event: the row of the table it belongs to, the script that brings its screen to
// the front, the event lines taken in turn, and, for an event that opens a screen, the untimed
// line that closes it again.
struct EventKind {
  const char* row;
  const char* name;
  std::string setup;
  std::vector<std::string> events;
  std::string undo;
};

// Whether an event's screen stands on a kept background, which each changed pixel is copied in
// from before it is composed out: two copies of the floor; otherwise only composing it is.
int FloorCopies(const EventKind& kind) {
  static const char* const kOneCopy[] = {"PatternsClick",  "SkippingPeriod", "SelectorStep",
                                         "DataEntryClick", "RandomGenerate", "TrendNumber"};
  for (const char* name : kOneCopy) {
    if (std::string(kind.name) == name) return 1;
  }
  return 2;
}

// The rectangles of the desktop composed last, and their count of pixels.
std::vector<platform::Rect> ComposedRects(bench::BenchProgram& program) {
  return program.desktop.composed_changes();
}

long long PixelsOf(const std::vector<platform::Rect>& rects) {
  long long pixels = 0;
  for (const platform::Rect& r : rects) pixels += static_cast<long long>(r.Width()) * r.Height();
  return pixels;
}

const std::vector<std::string> kPeriodButtons = {"press 1017", "press 1018", "press 1019",
                                                 "press 1020", "press 1021"};
const std::vector<std::string> kNumberButtons = {"press 1016", "press 1015"};

const std::vector<EventKind>& EventKinds() {
  static const std::vector<EventKind> kinds = [] {
    std::vector<EventKind> result = {
        {"events on a screen", "FrequencyPeriod", "press 1000\n", kPeriodButtons, ""},
        {"events on a screen", "RegressionNumber", "press 1001\n", kNumberButtons, ""},
        {"events on a screen", "ConjunctionPeriod", "press 1002\n", kPeriodButtons, ""},
        {"events on a screen", "TrendNumber", "press 1007\npress 1023\n", kNumberButtons, ""},
        {"events on a screen", "RandomGenerate", "press 1009\n", {"press 1022"}, ""},
        // Numbers 1 and 2 of the Patterns' click column, in turn.
        {"other events", "PatternsClick", "press 1005\n", {"click 300 20", "click 300 25"}, ""},
        {"other events",
         "SkippingPeriod",
         "press 1008\n",
         {"menu 101", "menu 102", "menu 103", "menu 104", "menu 105", "menu 106"},
         ""},
        {"other events", "SelectorStep", "press 1004\n", {"press 1024", "press 1025"}, ""},
        // Number 1 of the entry grid, selected and deselected in turn.
        {"other events", "DataEntryClick", "press 1006\npress 1023\n", {"click 64 60"}, ""},
        {"opening the Frequency Chart", "OpenChart", "press 1004\n", {"press 1023"}, "press 1012"},
    };
    static const char* const kScreens[] = {
        "Frequency", "Regression",    "Conjunction",   "Overdue",  "ChartSelector",
        "Patterns",  "EntrySelector", "GraphSelector", "Skipping", "Random"};
    for (int i = 0; i < 10; ++i) {
      result.push_back({"opening a screen from the main window",
                        kScreens[i],
                        "",
                        {"press " + std::to_string(1000 + i)},
                        "press 1013"});
    }
    return result;
  }();
  return kinds;
}

std::string DrawsSuffix(int draws) { return "/draws:" + std::to_string(draws); }

void RunEvent(benchmark::State& state, const EventKind& kind, int draws) {
  bench::BenchProgram program([draws](app::Application& app) { bench::Grow(app.store(), draws); });
  program.Run(kind.setup);
  const std::string name = kind.name + DrawsSuffix(draws);
  std::size_t next = 0;
  // The first composing after the set-up composes the whole desktop; the floor takes the
  // largest of the others.
  std::vector<platform::Rect> largest;
  bool first = true;
  for (auto _ : state) {
    const std::string line = kind.events[next] + "\n";
    next = (next + 1) % kind.events.size();
    MeasureTarget(state, kind.row, name, [&] {
      program.Run(line);
      benchmark::DoNotOptimize(program.desktop.Compose().pixels().data());
    });
    if (!first && PixelsOf(ComposedRects(program)) > PixelsOf(largest)) {
      largest = ComposedRects(program);
    }
    first = false;
    if (!kind.undo.empty()) program.Run(kind.undo + "\n");
    program.desktop.recorder().Take();
  }
  NoteCopyFloor(kind.row, name, largest, FloorCopies(kind));
}

// One step of a user's round through the screens: the line it runs and whether it opens or
// closes a screen.
struct RoundStep {
  std::string name;
  std::string line;
  bool opens;
};

// Every screen opened from the main window and closed again, in turn; a selector's second-level
// screen is opened and closed while the selector stands.
const std::vector<RoundStep>& RoundSteps() {
  static const std::vector<RoundStep> steps = [] {
    static const char* const kScreens[] = {
        "Frequency", "Regression",    "Conjunction",   "Overdue",  "ChartSelector",
        "Patterns",  "EntrySelector", "GraphSelector", "Skipping", "Random"};
    static const std::map<std::string, std::string> kSecondLevel = {
        {"ChartSelector", "FrequencyChart"},
        {"EntrySelector", "DataEntry"},
        {"GraphSelector", "TrendGraph"}};
    std::vector<RoundStep> result;
    for (int i = 0; i < 10; ++i) {
      const std::string screen = kScreens[i];
      result.push_back({screen, "press " + std::to_string(1000 + i) + "\n", true});
      if (const auto second = kSecondLevel.find(screen); second != kSecondLevel.end()) {
        result.push_back({second->second, "press 1023\n", true});
        result.push_back({second->second, "press 1012\n", false});
      }
      result.push_back({screen, "press 1013\n", false});
    }
    return result;
  }();
  return steps;
}

// Openings and closings as a user makes them, one after the other in one process, so that what
// a closing hands back and the next opening takes again is in the figures. Each step notes the
// median of its rounds, not the quickest: a cost that only some rounds pay, such as memory fresh
// from the system, is what a user meets and the quickest would hide.
void RunRound(benchmark::State& state, int draws) {
  bench::BenchProgram program([draws](app::Application& app) { bench::Grow(app.store(), draws); });
  const std::vector<RoundStep>& steps = RoundSteps();
  std::vector<std::vector<double>> times(steps.size());
  std::vector<std::vector<platform::Rect>> composed(steps.size());
  for (auto _ : state) {
    double round_seconds = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      program.Run(steps[i].line);
      benchmark::DoNotOptimize(program.desktop.Compose().pixels().data());
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      round_seconds += seconds;
      times[i].push_back(seconds);
      composed[i] = ComposedRects(program);
      program.desktop.recorder().Take();
    }
    state.SetIterationTime(round_seconds);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::vector<double>& taken = times[i];
    if (taken.empty()) continue;
    const auto middle = taken.begin() + static_cast<std::ptrdiff_t>(taken.size() / 2);
    std::nth_element(taken.begin(), middle, taken.end());
    const char* row =
        steps[i].opens ? "opening a screen in turn (median)" : "closing a screen in turn (median)";
    TargetTable::Get().Note(row, steps[i].name + DrawsSuffix(draws), *middle);
    // An opening copies its background in and composes it out; a closing only composes the
    // window below, whose client area is kept.
    NoteCopyFloor(row, steps[i].name + DrawsSuffix(draws), composed[i], steps[i].opens ? 2 : 1);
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
  const std::string name = screen.name + DrawsSuffix(draws);
  for (auto _ : state) {
    MeasureTarget(state, "full paint of each screen", name, [&] { program.PaintFront(); });
  }
  // However it draws, a full paint writes the whole client area once: a copy of a kept
  // background in one block at the least.
  TargetTable::Get().NoteOwnFloor("full paint of each screen", name, ClientCopySeconds(),
                                  "1 block copy of the client area");
}

// One `shot` of the desktop with a screen in front; the picture's size is the counter "bytes".
void RunShot(benchmark::State& state, const Screen& screen) {
  bench::BenchProgram program;
  program.Run(screen.opener);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("keldo-shot-bench-" + std::to_string(getpid()) + ".png");
  const std::string line = "shot " + path.string() + "\n";
  for (auto _ : state) MeasureTarget(state, "one shot", screen.name, [&] { program.Run(line); });
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
  std::filesystem::remove(path, error);
}

// Runs `argv` to its end with `input` on its standard input and its output thrown away, in an
// empty data folder; returns whether it exited with 0.
bool RunProgram(const std::vector<std::string>& args, const std::string& input,
                const std::string& data_home) {
  int to_child[2];
  if (pipe(to_child) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, to_child[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::string data_variable = "XDG_DATA_HOME=" + data_home;
  std::vector<char*> env = {data_variable.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(to_child[0]);
  if (spawned == 0 && !input.empty()) {
    [[maybe_unused]] const ssize_t written = write(to_child[1], input.data(), input.size());
  }
  close(to_child[1]);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

struct TemporaryFolder {
  TemporaryFolder() {
    path = (std::filesystem::temp_directory_path() / "keldo-start-bench-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) path.clear();
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

void RunStart(benchmark::State& state, const std::vector<std::string>& args,
              const std::string& input, Floor floor) {
  const TemporaryFolder data_home;
  for (auto _ : state) {
    bool ran = false;
    auto body = [&] { ran = RunProgram(args, input, data_home.path); };
    if (floor == Floor::kNone) {
      MeasureTarget(state, "--script start-up printing state", "keldo-analyzer --script -", body);
    } else {
      MeasureFloor(state, floor, body);
    }
    if (!ran) {
      state.SkipWithError(("could not run " + args.front()).c_str());
      break;
    }
  }
}

void BM_Floor_TrivialProgram(benchmark::State& state) {
  RunStart(state, {"/bin/true"}, "", Floor::kTrivialProgram);
}
BENCHMARK(BM_Floor_TrivialProgram)->Apply([](auto* b) { Configure(b); });

// The program this build made, or another one named by KELDO_ANALYZER (to compare builds).
std::string AnalyzerPath() {
  const char* chosen = std::getenv("KELDO_ANALYZER");
  return chosen != nullptr && chosen[0] != '\0' ? chosen : KELDO_ANALYZER;
}

void BM_Target_ScriptStartUp(benchmark::State& state) {
  RunStart(state, {AnalyzerPath(), "--seed", "1", "--script", "-"}, "state\n", Floor::kNone);
}
BENCHMARK(BM_Target_ScriptStartUp)->Apply([](auto* b) { Configure(b); });

// The web page's program as the page drives it, natively: the Frequency Analyzer's "1 Week" and
// "3 Weeks" in turn, to the RGBA frame the canvas takes. bench/web_page_timing.mjs measures the
// same click in the browser.
void BM_Target_WebHostClick(benchmark::State& state) {
  program::WebProgram web(
      program::WebProgramOptions{.seed = 1,
                                 .store_path = "/nonexistent/keldo-bench/draws.img",
                                 .scratch_folder = "/nonexistent/keldo-bench/loaded"});
  auto click = [&web](platform::Point at) {
    web.host().MouseDown(at, platform::WebHost::kLeftButton);
    web.host().MouseUp(at, platform::WebHost::kLeftButton);
  };
  click(platform::Point{125, 316});
  benchmark::DoNotOptimize(web.host().Frame().data());
  bool week = true;
  for (auto _ : state) {
    MeasureTarget(state, "web host click to RGBA frame (native build)", "FrequencyPeriod", [&] {
      click(week ? platform::Point{476, 454} : platform::Point{372, 454});
      benchmark::DoNotOptimize(web.host().Frame().data());
    });
    week = !week;
  }
}
BENCHMARK(BM_Target_WebHostClick)->Apply([](auto* b) { Configure(b); });

[[maybe_unused]] const bool kRegistered = [] {
  for (const EventKind& kind : EventKinds()) {
    for (const int draws : kStoreSizes) {
      const std::string name = std::string("BM_Target_Event/") + kind.name + DrawsSuffix(draws);
      Configure(benchmark::RegisterBenchmark(
          name.c_str(), [&kind, draws](benchmark::State& s) { RunEvent(s, kind, draws); }));
    }
  }
  for (const int draws : kStoreSizes) {
    const std::string name = std::string("BM_Target_Round") + DrawsSuffix(draws);
    Configure(benchmark::RegisterBenchmark(name.c_str(), [draws](benchmark::State& s) {
      RunRound(s, draws);
    }))->Iterations(100);
  }
  for (const Screen& screen : Screens()) {
    for (const int draws : kStoreSizes) {
      const std::string name = std::string("BM_Target_Paint/") + screen.name + DrawsSuffix(draws);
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
