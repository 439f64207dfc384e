#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/draw.h"
#include "model/binomial_band.h"
#include "report/chance_model.h"

namespace report {

// How often each of the 2,415 pairs was drawn together, and whether the most frequent pair is
// more than the best of 2,415 fair pairs would be.
struct PairTest {
  static constexpr std::size_t kRow = kNumbers + 1;
  // Draws holding both numbers a < b, at index a·71 + b.
  std::array<int, kRow * kRow> together{};
  double expected = 0.0;  // N·(20·19)/(70·69)
  int max = 0;
  std::array<int, 2> max_pair{};  // the lowest pair of those with the largest count
  // min(1, 2415·P(X >= max)) for X binomial(N, 20·19/(70·69)).
  double p_value = 1.0;
  model::CountBand band;  // of one pair's count
  int outside_band = 0;
  double expected_outside = 0.0;  // 2,415 times the band's outside chance
  // Every pair drawn together so often that even the best of 2,415 fair pairs would be so less
  // than 5 % of the time, most frequent first.
  std::vector<std::array<int, 2>> beyond_chance;

  int Together(int a, int b) const {
    return together[static_cast<std::size_t>(a) * kRow + static_cast<std::size_t>(b)];
  }
};

// The chance that one fair pair is drawn together at least `count` times in `draws` draws.
double PairTailChance(int draws, int count);

// The chance that one fair pair is drawn together exactly `count` times in `draws` draws.
double PairCountChance(int draws, int count);

PairTest TestPairs(std::span<const data::Draw> draws);

}  // namespace report
