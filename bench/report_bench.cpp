/*
 * Times the building and writing of a whole chance report, and separately the frequency, gap,
 * pair, backtest and generator tests, on one full history of draws. The store and the draws read
 * from it are function-local statics, built on first use and then shared by the benchmarks that
 * need them. The whole-report benchmark reads the draws out of the store again in each iteration,
 * while the single tests that use draws take the shared vector.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

#include "data/draw_store.h"
#include "report/backtest/backtest_statistic.h"
#include "report/chance_report.h"
#include "report/frequency/frequency_statistic.h"
#include "report/gaps/gap_statistic.h"
#include "report/generator/generator_statistic.h"
#include "report/html_report.h"
#include "report/json_report.h"
#include "report/pairs/pair_statistic.h"
#include "report/text_report.h"

namespace {

// A full calendar: the shipped history grown by random draws to the store's limit of 32,763.
const data::DrawStore& FullStore() {
  static const data::DrawStore store = [] {
    data::DrawStore grown = data::DrawStore::Shipped();
    // The fixed seed gives the same added draws in every run, so timings from different runs
    // compare the same history.
    std::mt19937 rng(1);
    std::array<std::uint8_t, data::kHighestNumber> numbers;
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    while (grown.total_draws() < data::DrawStore::kMaxDraws) {
      data::Draw draw;
      // std::sample keeps the source order for these iterators, so each draw comes out distinct
      // and ascending without a sort.
      std::sample(numbers.begin(), numbers.end(), draw.begin(), data::kNumbersPerDraw, rng);
      grown.StoreDraw(data::DrawStore::kNewDrawSlot, draw, nullptr);
    }
    return grown;
  }();
  return store;
}

// The vector lives until the process ends, so a span over it, as the backtest takes, stays valid.
const std::vector<data::Draw>& FullDraws() {
  static const std::vector<data::Draw> draws = report::DrawsOf(FullStore());
  return draws;
}

// What `keldo-analyzer report --html FILE` does after reading the store: every figure, the
// summary and the page (the JSON instead of the summary costs about the same).
void BM_WholeReportOfAFullCalendar(benchmark::State& state) {
  // Fetched before the loop so that growing the store is not timed.
  const data::DrawStore& store = FullStore();
  for (auto _ : state) {
    const std::vector<data::Draw> draws = report::DrawsOf(store);
    const report::ChanceReport chance =
        report::BuildChanceReport(draws, data::BuiltInGame(), {.picks = 10, .seed = 1});
    std::ostringstream text;
    std::ostringstream json;
    std::ostringstream page;
    report::WriteTextReport(chance, text);
    report::WriteJsonReport(chance, json);
    report::WriteHtmlReport(chance, page);
    // Using the three lengths keeps the written text observable; each str() copies its buffer, and
    // that copy is timed too.
    benchmark::DoNotOptimize(page.str().size() + text.str().size() + json.str().size());
  }
}
BENCHMARK(BM_WholeReportOfAFullCalendar)->Unit(benchmark::kMillisecond);

void BM_ReportFrequencies(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(report::TestFrequencies(FullDraws(), data::BuiltInGame()));
}
BENCHMARK(BM_ReportFrequencies)->Unit(benchmark::kMillisecond);

void BM_ReportGaps(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(report::TestGaps(FullDraws(), data::BuiltInGame()));
}
BENCHMARK(BM_ReportGaps)->Unit(benchmark::kMillisecond);

void BM_ReportPairs(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(report::TestPairs(FullDraws(), data::BuiltInGame()));
}
BENCHMARK(BM_ReportPairs)->Unit(benchmark::kMillisecond);

// The sliding backtest, for K = 10 and for the most picks; its time grows with the draws only.
void BM_ReportBacktest(benchmark::State& state) {
  const auto draws = static_cast<std::size_t>(state.range(0));
  // A view of the first `draws` entries, without copying; the count must not exceed the history's
  // size.
  const std::span<const data::Draw> history = std::span(FullDraws()).first(draws);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        report::RunBacktest(history, data::BuiltInGame(), static_cast<int>(state.range(1))));
  }
  state.SetComplexityN(state.range(0));
}
// Each pair is draws, then picks: the first three rows vary the history at 10 picks, and the last
// two hold 32763 draws and go from 10 picks to 69, one below the pool of 70.
BENCHMARK(BM_ReportBacktest)
    ->Args({8192, 10})
    ->Args({16384, 10})
    ->Args({32763, 10})
    ->Args({32763, 69})
    ->Unit(benchmark::kMillisecond);

void BM_ReportGenerator(benchmark::State& state) {
  // Needs only the game's pool, so it runs without building the full store.
  for (auto _ : state) benchmark::DoNotOptimize(report::TestGenerator(1, data::BuiltInGame().pool));
}
BENCHMARK(BM_ReportGenerator)->Unit(benchmark::kMillisecond);

}  // namespace
