// The archive screens through the whole program with no display: one full paint of each on the
// shipped history and on a store grown to the calendar's end, and saving that grown store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "bench_program.h"
#include "data/store_file_writer.h"

namespace {

// Each screen by the script that opens it from the main window.
const std::map<int, std::string> kOpeners = {
    {5, "press 1004\n"},
    {7, "press 1006\n"},
    {8, "press 1007\n"},
    {11, "press 1004\npress 1023\n"},
    {12, "press 1007\npress 1023\n"},
    {13, "press 1006\npress 1023\n"},
};

void BM_ArchiveScreenPaint(benchmark::State& state) {
  const int total_draws = static_cast<int>(state.range(1));
  bench::BenchProgram program(
      [&](app::Application& app) { bench::Grow(app.store(), total_draws); });
  program.Run(kOpeners.at(static_cast<int>(state.range(0))));
  for (auto _ : state) program.PaintFront();
}
BENCHMARK(BM_ArchiveScreenPaint)
    ->ArgNames({"screen", "draws"})
    ->ArgsProduct({{5, 7, 8, 11, 12, 13},
                   {data::DrawStore::kShippedDraws, data::DrawStore::kMaxDraws}})
    ->Unit(benchmark::kMicrosecond);

void BM_SaveGrownStore(benchmark::State& state) {
  data::DrawStore store = data::DrawStore::Shipped();
  bench::Grow(store, data::DrawStore::kMaxDraws);
  std::string folder = (std::filesystem::temp_directory_path() / "keldo-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path path = std::filesystem::path(folder) / "draws.img";
  for (auto _ : state) {
    std::string error;
    if (!data::SaveStoreFile(path, store, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::error_code ignored;
  const auto bytes = std::filesystem::file_size(path, ignored);
  if (!ignored) state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveGrownStore)->Unit(benchmark::kMillisecond);

}  // namespace
