#pragma once

#include <cstdint>

#include "model/binomial_band.h"
#include "pages/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {

// The program's random generator: a million numbers in sets of ten, each set drawn as the Random
// Generator screen draws one, from a generator seeded by the clock just before, tallied and
// tested for uniformity.
struct GeneratorTest {
  static constexpr int kSetSize = 10;
  static constexpr std::int64_t kNumbersDrawn = 1'000'000;
  static constexpr std::int64_t kSets = kNumbersDrawn / kSetSize;
  unsigned seed = 0;
  int pool = data::BuiltInGame().pool;  // the game's, which the generator draws from
  NumberCounts counts{};
  ChiSquareTest uniformity;
  model::CountBand band;  // of one number's count in the sets
};

// Generates 100,000 sets, the i-th from the program's generator seeded by `seed` + i: the clock
// readings of successive hundredths of a second from `seed`, as if the screen were pressed then.
GeneratorTest TestGenerator(unsigned seed, int pool);

}  // namespace report
