#pragma once

#include <cstdint>

#include "model/binomial_band.h"
#include "report/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {

// The program's random generator: a million numbers in sets of ten, as the Random Generator
// draws them, tallied and tested for uniformity.
struct GeneratorTest {
  static constexpr int kSetSize = 10;
  static constexpr std::int64_t kNumbersDrawn = 1'000'000;
  static constexpr std::int64_t kSets = kNumbersDrawn / kSetSize;
  unsigned seed = 0;
  NumberCounts counts{};
  ChiSquareTest uniformity;
  model::CountBand band;  // of one number's count in the sets
};

// Generates with the program's generator seeded by `seed`, continuing one sequence as the
// program does for a fixed seed.
GeneratorTest TestGenerator(unsigned seed);

}  // namespace report
