// Import and export of a full calendar: all 32,763 draws the store can hold, from a CSV file in
// the usual layout (date,n1,...,n20) to a store file and back. The import figures include the
// disk flushes of the store's atomic save; a dry run shows the reading and checking alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/atomic_file.h"
#include "data/calendar.h"
#include "data/draw_store.h"
#include "exchange/draw_export.h"
#include "exchange/draw_file_reader.h"
#include "exchange/draw_import.h"
#include "measured.h"
#include "random_store.h"

namespace {

namespace fs = std::filesystem;

data::DrawStore FullCalendar() {
  data::DrawStore store = data::DrawStore::Shipped();
  std::mt19937 rng(1);
  std::array<std::uint8_t, data::kHighestNumber> numbers{};
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  while (store.total_draws() < data::DrawStore::kMaxDraws) {
    data::Draw draw{};
    std::sample(numbers.begin(), numbers.end(), draw.begin(), data::kNumbersPerDraw, rng);
    store.StoreDraw(data::DrawStore::kNewDrawSlot, draw, nullptr);
  }
  return store;
}

// A folder of its own for the files a benchmark writes, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "keldo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A CSV file of the full calendar, written once.
const fs::path& FullCalendarCsv() {
  static BenchFolder folder;
  static const fs::path file = [] {
    const fs::path path = folder.path() / "full.csv";
    std::string error;
    data::WriteFileAtomically(
        path, exchange::ExportDraws(FullCalendar(), exchange::ExportFormat::kCsv), &error);
    return path;
  }();
  return file;
}

void BM_ImportFullCalendar(benchmark::State& state) {
  const bool dry_run = state.range(0) != 0;
  BenchFolder folder;
  const fs::path store = folder.path() / "data" / "draws.img";
  for (auto _ : state) {
    std::error_code ignored;
    fs::remove_all(store.parent_path(), ignored);
    exchange::ImportResult result;
    bench::Measure(state, [&] {
      result = exchange::ImportDraws({.file = FullCalendarCsv(),
                                      .store = store,
                                      .choices = {},
                                      .differing = {},
                                      .dry_run = dry_run});
    });
    if (!result.ok) state.SkipWithError(result.errors.c_str());
  }
  state.SetItemsProcessed(state.iterations() * data::DrawStore::kMaxDraws);
}
BENCHMARK(BM_ImportFullCalendar)
    ->ArgName("dry_run")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReadFullCalendarFile(benchmark::State& state) {
  for (auto _ : state) {
    exchange::DrawFileContents contents;
    exchange::ImportErrors errors("full.csv");
    if (!exchange::ReadDrawFile(FullCalendarCsv(), {}, &contents, &errors)) {
      state.SkipWithError(errors.Text().c_str());
    }
    benchmark::DoNotOptimize(contents.draws.data());
  }
  state.SetItemsProcessed(state.iterations() * data::DrawStore::kMaxDraws);
}
BENCHMARK(BM_ReadFullCalendarFile)->Unit(benchmark::kMillisecond);

void BM_ExportFullCalendar(benchmark::State& state) {
  const auto format = static_cast<exchange::ExportFormat>(state.range(0));
  const data::DrawStore store = FullCalendar();
  BenchFolder folder;
  const bool to_file = state.range(1) != 0;
  for (auto _ : state) {
    const std::string text = exchange::ExportDraws(store, format);
    if (to_file) {
      std::string error;
      if (!data::WriteFileAtomically(folder.path() / "out", text, &error)) {
        state.SkipWithError(error.c_str());
      }
    }
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * data::DrawStore::kMaxDraws);
}
BENCHMARK(BM_ExportFullCalendar)
    ->ArgNames({"json", "to_file"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// A user's own history of 8,400 seeded random draws, shaped as a real game publishes it (newest
// first, DD.MM.YYYY, semicolons, a weekday and a turnover column, three days without a draw),
// from Monday February 2, 2004.
constexpr int kOwnDraws = 8400;
constexpr int kOwnFirstDay = 3011;

std::string OwnHistoryCsv() {
  std::mt19937 generator(bench::kStoreSeed);
  std::vector<std::string> rows;
  const std::vector<int> without = {kOwnFirstDay + 327, kOwnFirstDay + 3255, kOwnFirstDay + 5888};
  for (int day = kOwnFirstDay; static_cast<int>(rows.size()) < kOwnDraws; ++day) {
    if (std::find(without.begin(), without.end(), day) != without.end()) continue;
    const data::CalendarDate date = data::OffsetToDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    std::string row =
        std::string(text) + ";" +
        std::string(data::kWeekdayNames[static_cast<std::size_t>(data::WeekdayOfOffset(day))]);
    for (const std::uint8_t n : bench::RandomDraw(generator)) row += ";" + std::to_string(n);
    rows.push_back(row + ";1.234.567,50\n");
  }
  std::string csv = "Date;Weekday";
  for (int i = 1; i <= 20; ++i) csv += ";Number " + std::to_string(i);
  csv += ";Turnover\n";
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) csv += *row;
  return csv;
}

// Into an empty folder, where it starts the history; a dry run shows the reading and planning.
void BM_ImportOwnHistory(benchmark::State& state) {
  const bool dry_run = state.range(0) != 0;
  BenchFolder folder;
  const fs::path file = folder.path() / "results.csv";
  std::ofstream(file, std::ios::binary) << OwnHistoryCsv();
  const fs::path store = folder.path() / "data" / "draws.img";
  for (auto _ : state) {
    std::error_code ignored;
    fs::remove_all(store.parent_path(), ignored);
    fs::create_directories(store.parent_path(), ignored);
    exchange::ImportResult result;
    bench::Measure(state, [&] {
      result =
          exchange::ImportDraws({.file = file, .store = store, .choices = {}, .dry_run = dry_run});
    });
    if (!result.ok) state.SkipWithError(result.errors.c_str());
  }
  state.SetItemsProcessed(state.iterations() * kOwnDraws);
}
BENCHMARK(BM_ImportOwnHistory)
    ->ArgName("dry_run")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
