/*
 * Times the frequency chart and the trend graph on two store sizes, the shipped history and a full
 * store. Each benchmark's argument is a number of draws, which selects one of two stores that are
 * built once and shared read-only.
 */
#include <benchmark/benchmark.h>

#include "data/draw_store.h"
#include "model/frequency_chart_analysis.h"
#include "model/trend_graph_analysis.h"
#include "random_store.h"

namespace {

const data::DrawStore& ShippedStore() {
  static const data::DrawStore store = data::DrawStore::Shipped();
  return store;
}

// The shipped history grown, one entered draw at a time, until the store is full.
const data::DrawStore& FullStore() {
  static const data::DrawStore store = [] {
    data::DrawStore grown = data::DrawStore::Shipped();
    // Grow ends the program if a draw is refused, so a store that is returned here has reached
    // kMaxDraws.
    bench::Grow(grown, data::DrawStore::kMaxDraws);
    return grown;
  }();
  return store;
}

const data::DrawStore& StoreFor(const benchmark::State& state) {
  // Only an exact match with kShippedDraws gives the shipped history; any other argument gives the
  // full store. The callers select the store before their loops, which keeps its building out of
  // the figures.
  return state.range(0) == data::DrawStore::kShippedDraws ? ShippedStore() : FullStore();
}

void BM_FrequencyChart(benchmark::State& state) {
  const data::DrawStore& store = StoreFor(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::AnalyzeFrequencyChart(store, store.total_draws() - 1));
  }
}
BENCHMARK(BM_FrequencyChart)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

void BM_TrendGraph(benchmark::State& state) {
  const data::DrawStore& store = StoreFor(state);
  for (auto _ : state) {
    // The range follows the store's own size, so the larger argument really does mean more draws
    // to go through.
    benchmark::DoNotOptimize(model::AnalyzeTrend(store, 0, store.total_draws(), 41));
  }
}
BENCHMARK(BM_TrendGraph)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
