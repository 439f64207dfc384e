#include <benchmark/benchmark.h>

#include "analyses/conjunction_analysis.h"
#include "analyses/frequency_analysis.h"
#include "analyses/overdue_analysis.h"
#include "analyses/patterns_analysis.h"
#include "analyses/regression_analysis.h"
#include "analyses/skip_counts.h"
#include "app/random_set.h"

namespace {

const data::DrawStore& ShippedStore() {
  static const data::DrawStore store = data::DrawStore::Shipped();
  return store;
}

void BM_AnalyzeFrequency(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analyses::AnalyzeFrequency(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzeFrequency);

void BM_AnalyzeRegression(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analyses::AnalyzeRegression(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzeRegression);

void BM_AnalyzeConjunction(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyses::AnalyzeConjunction(ShippedStore(), 1, 1));
  }
}
BENCHMARK(BM_AnalyzeConjunction);

void BM_AnalyzeOverdue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analyses::AnalyzeOverdue(ShippedStore()));
}
BENCHMARK(BM_AnalyzeOverdue);

void BM_AnalyzePatterns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analyses::AnalyzePatterns(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzePatterns);

void BM_CountSkipsAllDraws(benchmark::State& state) {
  const int window = analyses::SkipWindowLength(6);
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyses::CountSkips(ShippedStore(), 1, window));
  }
}
BENCHMARK(BM_CountSkipsAllDraws);

void BM_GenerateAndSortRandomSet(benchmark::State& state) {
  app::TimeSeededRandom source(1u);
  app::RandomSet set{};
  for (auto _ : state) {
    app::GenerateRandomSet(set, 9, source);
    app::SortRandomSet(set, 9);
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_GenerateAndSortRandomSet);

}  // namespace
