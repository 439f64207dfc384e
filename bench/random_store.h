#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"

namespace bench {

// The seed of every long store the benchmarks grow, so that each run measures the same draws.
inline constexpr std::uint32_t kStoreSeed = 1995;

// Twenty distinct numbers drawn uniformly, as the lottery does. Random draws, not a pattern:
// with every count equal, the charts are flat and cheaper than on any real history.
inline data::Draw RandomDraw(std::mt19937& generator) {
  std::array<std::uint8_t, data::kHighestNumber> numbers{};
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  std::shuffle(numbers.begin(), numbers.end(), generator);
  data::Draw draw{};
  std::copy_n(numbers.begin(), draw.size(), draw.begin());
  std::sort(draw.begin(), draw.end());
  return draw;
}

// A draw on every day the store can hold: seeded random draws and their day offsets, as the
// check, the card and the tickets read a store's draws.
struct DrawHistory {
  std::vector<data::Draw> draws;
  std::vector<int> days;
};

// Made once a process, so that each benchmark times its own work and not the history's.
inline const DrawHistory& FullCalendar() {
  static const DrawHistory history = [] {
    DrawHistory made;
    std::mt19937 generator(kStoreSeed);
    for (int day = 0; day < data::DrawStore::kMaxDraws; ++day) {
      made.draws.push_back(RandomDraw(generator));
      made.days.push_back(day);
    }
    return made;
  }();
  return history;
}

// Enters seeded random draws until the store holds `total_draws`.
inline void Grow(data::DrawStore& store, int total_draws) {
  std::mt19937 generator(kStoreSeed);
  std::string problem;
  while (store.total_draws() < total_draws) {
    if (!store.StoreDraw(data::DrawStore::kNewDrawSlot, RandomDraw(generator), &problem)) {
      std::fprintf(stderr, "growing the store failed: %s\n", problem.c_str());
      std::abort();
    }
  }
}

// A history of `game` with `total_draws` seeded random draws, one a day from November 5, 1995:
// the screens' work on another pool, measured beside the built-in game's.
inline data::DrawStore GameStore(const data::Game& game, int total_draws) {
  std::mt19937 generator(kStoreSeed);
  data::DrawStore store = data::DrawStore::Empty(game, 0);
  std::vector<std::uint8_t> numbers(static_cast<std::size_t>(game.pool));
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  std::string problem;
  for (int day = 0; store.total_draws() < total_draws; ++day) {
    std::shuffle(numbers.begin(), numbers.end(), generator);
    data::Draw draw{};
    std::copy_n(numbers.begin(), game.drawn, draw.begin());
    std::sort(draw.begin(), draw.begin() + game.drawn);
    if (!store.AddDrawOnDay(day, draw, &problem)) {
      std::fprintf(stderr, "making the store failed: %s\n", problem.c_str());
      std::abort();
    }
  }
  return store;
}

}  // namespace bench
