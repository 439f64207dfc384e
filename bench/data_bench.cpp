/*
 * Times the draw store's own work: rebuilding the recent window, making the date texts, converting
 * to and from an image, and saving and loading a file. The benchmarks that depend on size take a
 * number of draws and have StoreOfSize prepare the store before the loop, so only the operation
 * itself is timed.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"

namespace {

// The shipped history grown by StoreDraw to `total` draws of random numbers.
data::DrawStore StoreOfSize(int total) {
  data::DrawStore store = data::DrawStore::Shipped();
  // A fixed seed makes each call grow the same draws, so runs can be compared.
  std::mt19937 rng(1);
  std::array<std::uint8_t, data::kHighestNumber> numbers;
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  // A total at or below the shipped count skips the loop and returns the shipped history as it is.
  while (store.total_draws() < total) {
    data::Draw draw;
    // std::sample keeps the order of its source here, so picking from the ascending 1, 2, 3, ...
    // gives distinct numbers already in ascending order, with no sort needed.
    std::sample(numbers.begin(), numbers.end(), draw.begin(), data::kNumbersPerDraw, rng);
    store.StoreDraw(data::DrawStore::kNewDrawSlot, draw, nullptr);
  }
  return store;
}

void BM_BuildRecentWindow(benchmark::State& state) {
  // A store of its own, not const, because the window is rebuilt in place on each iteration.
  data::DrawStore store = data::DrawStore::Shipped();
  for (auto _ : state) {
    store.BuildRecentWindow();
    benchmark::DoNotOptimize(store.RecentRecord(1));
  }
}
BENCHMARK(BM_BuildRecentWindow);

void BM_DateTextsOfEveryOffset(benchmark::State& state) {
  for (auto _ : state) {
    for (int offset = 0; offset <= data::kLastCalendarOffset; ++offset) {
      const data::CalendarDate date = data::OffsetToDate(offset);
      benchmark::DoNotOptimize(data::DateText(offset));
      benchmark::DoNotOptimize(data::DateField(offset));
      benchmark::DoNotOptimize(data::CenteredDateText(offset));
      benchmark::DoNotOptimize(data::DrawCountText(offset, offset + 1));
      benchmark::DoNotOptimize(data::WideDateText(offset));
      benchmark::DoNotOptimize(data::MonthTitle(date.year, date.month));
    }
  }
  // Offsets run from 0 to kLastCalendarOffset inclusive, hence the + 1. The rate is therefore
  // dates per second, with all six texts made for each date.
  state.SetItemsProcessed(state.iterations() * (data::kLastCalendarOffset + 1));
}
BENCHMARK(BM_DateTextsOfEveryOffset)->Unit(benchmark::kMillisecond);

void BM_ImageRoundTrip(benchmark::State& state) {
  const std::vector<std::uint8_t> image = StoreOfSize(static_cast<int>(state.range(0))).ToImage();
  for (auto _ : state) {
    // The optional is used below without a check, which relies on FromImage accepting what ToImage
    // produced.
    std::optional<data::DrawStore> store = data::DrawStore::FromImage(image, nullptr);
    benchmark::DoNotOptimize(store->ToImage());
  }
  // The image size counts once per iteration, although each iteration both reads and writes an
  // image.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_ImageRoundTrip)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

// Saving flushes to disk, so the figure depends on the file system of the temporary directory.
void BM_SaveAndLoad(benchmark::State& state) {
  const data::DrawStore store = StoreOfSize(static_cast<int>(state.range(0)));
  std::string folder = (std::filesystem::temp_directory_path() / "keldo-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string, and afterwards
  // `folder` holds the name of the folder it made.
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path path = std::filesystem::path(folder) / "draws.img";
  for (auto _ : state) {
    std::string error;
    if (!data::SaveStoreFile(path, store, &error)) {
      state.SkipWithError(error.c_str());
      // SkipWithError does not leave the loop by itself; breaking out, not returning, still
      // reaches the removal of the folder.
      break;
    }
    benchmark::DoNotOptimize(data::LoadStoreFile(path));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndLoad)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
