#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>

#include "archive/frequency_chart_analysis.h"
#include "archive/trend_graph_analysis.h"
#include "data/draw_store.h"

namespace {

// Twenty distinct numbers drawn uniformly, as the lottery does, from a fixed seed.
data::Draw RandomDraw(std::mt19937& generator) {
  std::array<std::uint8_t, data::kHighestNumber> numbers{};
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  std::shuffle(numbers.begin(), numbers.end(), generator);
  data::Draw draw{};
  std::copy_n(numbers.begin(), draw.size(), draw.begin());
  std::sort(draw.begin(), draw.end());
  return draw;
}

const data::DrawStore& ShippedStore() {
  static const data::DrawStore store = data::DrawStore::Shipped();
  return store;
}

// The shipped history grown, one entered draw at a time, until the store is full.
const data::DrawStore& FullStore() {
  static const data::DrawStore store = [] {
    data::DrawStore grown = data::DrawStore::Shipped();
    std::mt19937 generator(1995);
    std::string problem;
    while (grown.total_draws() < data::DrawStore::kMaxDraws) {
      if (!grown.StoreDraw(data::DrawStore::kNewDrawSlot, RandomDraw(generator), &problem)) {
        std::fprintf(stderr, "growing the store failed: %s\n", problem.c_str());
        std::abort();
      }
    }
    return grown;
  }();
  return store;
}

const data::DrawStore& StoreFor(const benchmark::State& state) {
  return state.range(0) == data::DrawStore::kShippedDraws ? ShippedStore() : FullStore();
}

void BM_FrequencyChart(benchmark::State& state) {
  const data::DrawStore& store = StoreFor(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(archive::AnalyzeFrequencyChart(store, store.total_draws() - 1));
  }
}
BENCHMARK(BM_FrequencyChart)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

void BM_TrendGraph(benchmark::State& state) {
  const data::DrawStore& store = StoreFor(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(archive::AnalyzeTrend(store, 0, store.total_draws(), 41));
  }
}
BENCHMARK(BM_TrendGraph)
    ->Arg(data::DrawStore::kShippedDraws)
    ->Arg(data::DrawStore::kMaxDraws)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
