/*
 * Turns a tally of drawn numbers into a chi-square statistic, its degrees of freedom and a
 * p-value; TestUniformity hands the rescaled statistic to ChiSquarePValue.
 */
#include "report/uniformity_statistic.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace report {

double ChiSquarePValue(double chi2, int df) {
  if (df <= 0) return 1.0;
  // Negating the comparison makes a NaN return 1.0 as well.
  if (!(chi2 > 0.0)) return 1.0;
  // The complement keeps small tail probabilities that 1 - cdf would round to 0.
  return boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), chi2));
}

ChiSquareTest TestUniformity(const NumberCounts& counts, int pool, std::int64_t sets,
                             int set_size) {
  ChiSquareTest test;
  test.df = pool - 1;
  // A set as large as the pool would make the divisor pool - set_size zero; the early return
  // leaves chi2 at 0 and p_value at 1.
  if (sets <= 0 || set_size <= 0 || set_size >= pool) return test;
  const double expected = static_cast<double>(sets) * set_size / pool;
  double pearson = 0.0;
  for (int n = 1; n <= pool; ++n) {
    const double deviation = static_cast<double>(counts[n]) - expected;
    pearson += deviation * deviation / expected;
  }
  test.chi2 = pearson * (pool - 1) / (pool - set_size);
  test.p_value = ChiSquarePValue(test.chi2, test.df);
  return test;
}

}  // namespace report
