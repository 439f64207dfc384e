#pragma once

#include <span>
#include <vector>

#include "data/draw.h"
#include "model/binomial_band.h"
#include "pages/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {

// How often each number was drawn in the last `period` draws, against chance.
struct FrequencyTest {
  data::Game game = data::BuiltInGame();
  int period = 0;  // draws counted
  NumberCounts counts{};
  double expected = 0.0;  // n·p
  model::CountBand band;  // of one number's count
  ChiSquareTest uniformity;
  // The number whose count is the least likely of the 70 by the exact two-sided binomial chance,
  // that chance, and the chance that the least likely of 70 fair numbers is as unlikely. A single
  // hot number shows here sooner than in the chi-square, which spreads it over 69 degrees.
  int most_extreme = 1;
  double most_extreme_chance = 1.0;
  double best_of_70 = 1.0;
  int outside_band = 0;
  // How many of the pool chance alone puts outside the band: the pool times its outside chance.
  double expected_outside = 0.0;

  bool Outside(int number) const { return !band.Holds(counts[static_cast<std::size_t>(number)]); }
};

// The last `period` draws of `draws` (oldest first); all of them when fewer.
FrequencyTest TestFrequency(std::span<const data::Draw> draws, const data::Game& game, int period);

// The program's periods, the last 182, 91, 42, 21 and 7 draws, that the history holds in full,
// then all draws.
std::vector<FrequencyTest> TestFrequencies(std::span<const data::Draw> draws,
                                           const data::Game& game);

}  // namespace report
