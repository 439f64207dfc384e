#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/draw.h"
#include "pages/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {

// One number's current drought: the draws since it was last drawn (all draws when never).
struct Drought {
  int number = 0;
  int draws = 0;
  double chance = 1.0;  // of a drought at least that long, (1 - share)^draws
};

// The gaps between successive draws of a number (the draws skipped), pooled over all numbers,
// against the law of fair draws over the span: a number completes (n - 1 - g)·p²·(1 - p)^g gaps
// of g in n draws on average, p the game's share, the geometric law cut short by the span's two
// ends.
struct GapTest {
  data::Game game = data::BuiltInGame();
  static constexpr int kBins = 21;  // gaps 0..19, then 20 or more
  std::array<std::int64_t, kBins> observed{};
  std::array<double, kBins> expected{};
  std::int64_t gaps = 0;
  // Over the bins, the longest ones pooled until each cell expects at least 5 gaps, which the
  // chi-square law needs to hold: df 20 for a long history, fewer for a short one.
  ChiSquareTest fit;
  // Numbers 1..pool in order.
  std::vector<Drought> droughts = std::vector<Drought>(static_cast<std::size_t>(game.pool));
};

// The chance of a drought of at least `draws` draws, (1 - share)^draws.
double DroughtChance(int draws, double share);

// The chance that at least one of the game's numbers has a drought of at least `draws` draws:
// that the last `draws` fair draws miss some number, worked out exactly over the numbers they
// cover.
double AnyDroughtChance(int draws, const data::Game& game);

GapTest TestGaps(std::span<const data::Draw> draws, const data::Game& game);

}  // namespace report
