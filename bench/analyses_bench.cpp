/*
 * Times the model's analyses one by one on a single shared store of the shipped draws, then the
 * making and sorting of a random set. Loop results go to DoNotOptimize, so the compiler cannot
 * drop the calls as unused. Only the skip counts are also measured on a second, grown store, which
 * shows how their cost moves with the length of the history.
 */
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "data/draw_store.h"
#include "model/conjunction_analysis.h"
#include "model/frequency_analysis.h"
#include "model/overdue_analysis.h"
#include "model/patterns_analysis.h"
#include "model/random_set.h"
#include "model/regression_analysis.h"
#include "model/skip_counts.h"

namespace {

// A local static is built on the first call and handed out by reference, so the loops that call
// this in their body do not copy or reload the store.
const data::DrawStore& ShippedStore() {
  static const data::DrawStore store = data::DrawStore::Shipped();
  return store;
}

void BM_AnalyzeFrequency(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(model::AnalyzeFrequency(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzeFrequency);

void BM_AnalyzeRegression(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(model::AnalyzeRegression(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzeRegression);

void BM_AnalyzeConjunction(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::AnalyzeConjunction(ShippedStore(), 1, 1));
  }
}
BENCHMARK(BM_AnalyzeConjunction);

void BM_AnalyzeOverdue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(model::AnalyzeOverdue(ShippedStore()));
}
BENCHMARK(BM_AnalyzeOverdue);

void BM_AnalyzePatterns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(model::AnalyzePatterns(ShippedStore(), 1));
}
BENCHMARK(BM_AnalyzePatterns);

void BM_CountSkipsAllDraws(benchmark::State& state) {
  const int window = model::SkipWindowLength(6);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::CountSkips(ShippedStore(), 1, window));
  }
}
BENCHMARK(BM_CountSkipsAllDraws);

// The table for each period, on the shipped history and on a store grown to the calendar's end:
// a short period scans back only as far as its window needs.
void BM_CountSkips(benchmark::State& state) {
  // The library enters this function at least once for each of the six argument pairs; being
  // static, the store is grown a single time for them all.
  static const data::DrawStore grown = [] {
    data::DrawStore store = data::DrawStore::Shipped();
    bench::Grow(store, data::DrawStore::kMaxDraws);
    return store;
  }();
  // Any draws value other than kMaxDraws selects the shipped store, so a third value in
  // ArgsProduct would need its own store here.
  const data::DrawStore& store =
      state.range(1) == data::DrawStore::kMaxDraws ? grown : ShippedStore();
  const int window = model::SkipWindowLength(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(model::CountSkips(store, 1, window));
}
BENCHMARK(BM_CountSkips)
    ->ArgNames({"period", "draws"})
    ->ArgsProduct({{1, 5, 6}, {data::DrawStore::kShippedDraws, data::DrawStore::kMaxDraws}});

void BM_GenerateAndSortRandomSet(benchmark::State& state) {
  model::TimeSeededRandom source(1u);
  model::RandomSet set{};
  for (auto _ : state) {
    // The set is filled again before each sort, so the sort is not timed on numbers it has already
    // put in order.
    model::GenerateRandomSet(set, 9, source, data::BuiltInGame().pool);
    model::SortRandomSet(set, 9);
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_GenerateAndSortRandomSet);

}  // namespace
