#pragma once

#include <span>
#include <vector>

#include "data/draw.h"
#include "report/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {

// How often each number was drawn in the last `period` draws, against chance.
struct FrequencyTest {
  int period = 0;  // draws counted
  NumberCounts counts{};
  double expected = 0.0;  // n·p
  // The 95 % band n·p ± 1.96·sqrt(n·p·(1-p)) of one number's count.
  double band_low = 0.0;
  double band_high = 0.0;
  ChiSquareTest uniformity;
  int outside_band = 0;
  // The number of the 70 that chance alone puts outside the band, 70·5 %.
  static constexpr double kOutsideByChance = 3.5;
};

// The last `period` draws of `draws` (oldest first); all of them when fewer.
FrequencyTest TestFrequency(std::span<const data::Draw> draws, int period);

// The program's periods, the last 182, 91, 42, 21 and 7 draws, that the history holds in full,
// then all draws.
std::vector<FrequencyTest> TestFrequencies(std::span<const data::Draw> draws);

}  // namespace report
