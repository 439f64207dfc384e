#pragma once

#include <cstdint>

#include "pages/chance_model.h"

namespace report {

struct ChiSquareTest {
  double chi2 = 0.0;
  int df = 0;
  double p_value = 1.0;
};

// The chance of a chi-square value of at least `chi2` with `df` degrees of freedom.
double ChiSquarePValue(double chi2, int df);

// Tests that `sets` sets of `set_size` distinct numbers, whose numbers were tallied in `counts`,
// favour no number. Pearson's statistic treats every number as drawn independently, which sets of
// distinct numbers are not: a number's count then varies less, by the factor (pool - k) / (pool -
// 1), and the plain statistic would rarely flag anything. The statistic is rescaled by (pool - 1) /
// (pool - k), which makes it chi-square with pool - 1 degrees of freedom for fair sets.
ChiSquareTest TestUniformity(const NumberCounts& counts, int pool, std::int64_t sets, int set_size);

}  // namespace report
