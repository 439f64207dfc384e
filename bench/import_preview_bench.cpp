// The import's preview of a player's file of 8,400 rows (a spreadsheet's export: a draw number,
// the day as DD/MM/YYYY, 20 numbers and a Bonus column): the preview as it first appears, and as
// it follows a change of the draw's columns. Each is one dry run of the whole file and the first
// rows split for the table; the window's dialog only sets its texts from them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <string>

#include "data/calendar.h"
#include "exchange/import_preview.h"
#include "program/import_preview_dialog.h"

namespace {

constexpr int kRows = 8400;

std::shared_ptr<const std::string> SpreadsheetExport() {
  std::mt19937 rng(7);
  std::array<int, 70> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  std::string csv = "sep=;\r\n\"Draw\";\"Date\"";
  for (int i = 1; i <= 20; ++i) csv += ";\"N" + std::to_string(i) + "\"";
  csv += ";\"Bonus\"\r\n";
  const int first = *data::OffsetOfDate({2004, 2, 2});
  for (int row = 0; row < kRows; ++row) {
    const data::CalendarDate date = data::OffsetToDate(first + row);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    csv += "\"" + std::to_string(1000 + row) + "\";\"" + std::to_string(100 + date.day).substr(1) +
           "/" + std::to_string(100 + date.month).substr(1) + "/" + std::to_string(date.year) +
           "\"";
    for (int i = 0; i <= 20; ++i) csv += ";\"" + std::to_string(numbers[i]) + "\"";
    csv += "\r\n";
  }
  return std::make_shared<const std::string>(std::move(csv));
}

const program::PreviewSource& Source() {
  static const program::PreviewSource source{"results.csv", SpreadsheetExport(),
                                             "/nonexistent/keldo-bench/draws.img"};
  return source;
}

void BM_ImportPreviewFirstLook(benchmark::State& state) {
  for (auto _ : state) {
    const exchange::ImportPreview preview = program::PreviewOf(Source(), {});
    if (!preview.dry_run.ok) state.SkipWithError(preview.dry_run.errors.c_str());
    benchmark::DoNotOptimize(preview.roles.data());
  }
}
BENCHMARK(BM_ImportPreviewFirstLook)->Unit(benchmark::kMillisecond);

// The user toggles the draw's last column out: the preview reads the file again with it.
void BM_ImportPreviewAfterAChange(benchmark::State& state) {
  const exchange::ImportPreview first = program::PreviewOf(Source(), {});
  const exchange::LayoutChoices changed = exchange::ToggleNumberColumn({}, first.roles, 21);
  for (auto _ : state) {
    const exchange::ImportPreview preview = program::PreviewOf(Source(), changed);
    benchmark::DoNotOptimize(preview.roles.data());
  }
}
BENCHMARK(BM_ImportPreviewAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace
