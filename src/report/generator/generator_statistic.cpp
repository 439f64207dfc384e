#include "report/generator/generator_statistic.h"

#include "model/random_set.h"

namespace report {

GeneratorTest TestGenerator(unsigned seed, int pool) {
  GeneratorTest test;
  test.seed = seed;
  model::RandomSet set{};
  for (std::int64_t i = 0; i < GeneratorTest::kSets; ++i) {
    // The screen reseeds from the clock before each set, so each set here comes from a generator
    // freshly seeded by one of successive clock readings, the closest seeds a user can give it.
    model::TimeSeededRandom random(seed + static_cast<unsigned>(i));
    model::GenerateRandomSet(set, GeneratorTest::kSetSize - 1, random, pool);
    for (std::uint8_t number : set) ++test.counts[number];
  }
  test.uniformity =
      TestUniformity(test.counts, pool, GeneratorTest::kSets, GeneratorTest::kSetSize);
  test.band = model::BinomialBand(GeneratorTest::kSets,
                                  static_cast<double>(GeneratorTest::kSetSize) / pool);
  return test;
}

}  // namespace report
