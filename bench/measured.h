#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>

namespace bench {

// How many measured blocks ran; printed at exit under callgrind, where instruction counts are
// collected only inside the blocks, so that the total divides into a count per block.
class MeasuredBlocks {
 public:
  static MeasuredBlocks& Get() {
    static MeasuredBlocks blocks;
    return blocks;
  }
  void Add() { ++count_; }
  ~MeasuredBlocks() {
    if (RUNNING_ON_VALGRIND) std::fprintf(stderr, "measured blocks: %lld\n", count_);
  }

 private:
  MeasuredBlocks() = default;
  long long count_ = 0;
};

// Times `body` as one iteration of a benchmark that uses manual time, so that its set-up and
// undo steps stay out of the figure; under callgrind only the body's instructions count.
// Returns the seconds the body took.
template <typename Body>
double Measure(benchmark::State& state, Body&& body) {
  CALLGRIND_TOGGLE_COLLECT;
  const auto start = std::chrono::steady_clock::now();
  body();
  const auto end = std::chrono::steady_clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  MeasuredBlocks::Get().Add();
  const double seconds = std::chrono::duration<double>(end - start).count();
  state.SetIterationTime(seconds);
  return seconds;
}

}  // namespace bench
