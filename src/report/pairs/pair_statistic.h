#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/draw.h"
#include "model/binomial_band.h"
#include "pages/chance_model.h"

namespace report {

// How often each of the 2,415 pairs was drawn together, and whether any pair is drawn together
// more than the two numbers' own counts make likely, even for the least likely of 2,415 fair pairs.
// A pair is judged given its numbers' counts, so that a hot number does not make every pair it is
// in look like companions.
struct PairTest {
  static constexpr std::size_t kRow = data::kHighestPool + 1;
  data::Game game = data::BuiltInGame();
  // Draws holding both numbers a < b, at index a·kRow + b.
  std::array<int, kRow * kRow> together{};
  int draws = 0;
  double expected = 0.0;  // N·drawn(drawn - 1)/(pool(pool - 1))
  int max = 0;
  std::array<int, 2> max_pair{};  // the lowest pair of those with the largest count
  // The pair least likely given its numbers' counts: its draws together, what the counts make
  // expected, and the chance of at least as many together for that one pair.
  std::array<int, 2> striking_pair{1, 2};
  int striking_together = 0;
  double striking_expected = 0.0;
  double striking_chance = 1.0;
  // 1 - (1 - striking_chance)^2415: the chance that the least likely of 2,415 fair pairs is so.
  double p_value = 1.0;
  model::CountBand band;  // of one pair's count
  int outside_band = 0;
  double expected_outside = 0.0;  // 2,415 times the band's outside chance
  // Every pair drawn together so often, given its numbers' counts, that even the least likely of
  // 2,415 fair pairs would be so less than 5 % of the time, the least likely first.
  std::vector<std::array<int, 2>> beyond_chance;

  int Together(int a, int b) const {
    return together[static_cast<std::size_t>(a) * kRow + static_cast<std::size_t>(b)];
  }
};

// The chance that one fair pair is drawn together at least `count` times in `draws` draws.
double PairTailChance(int draws, int count, double pair_share);

// The chance that one fair pair is drawn together exactly `count` times in `draws` draws.
double PairCountChance(int draws, int count, double pair_share);

// What fair draws give a pair whose numbers were drawn `count_a` and `count_b` times in `draws`
// draws: in a draw holding a, b is one of the drawn - 1 others drawn from pool - 1, else one of
// drawn of pool - 1, so the draws holding both follow Fisher's noncentral hypergeometric law with
// odds (drawn - 1)(pool - drawn - 1)/((pool - drawn)·drawn), (19·49)/(50·20) for 20 of 70.
struct PairGivenCounts {
  double at_least = 1.0;  // the chance of at least `together` draws holding both
  double expected = 0.0;
};
PairGivenCounts JudgePairGivenCounts(const data::Game& game, int draws, int count_a, int count_b,
                                     int together);

PairTest TestPairs(std::span<const data::Draw> draws, const data::Game& game);

}  // namespace report
