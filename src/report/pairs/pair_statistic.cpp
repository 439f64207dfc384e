#include "report/pairs/pair_statistic.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

namespace report {
namespace {

// The chance that one fair pair is drawn together at least `count` times in `draws` draws.
double TailChance(int draws, int count) {
  if (count <= 0) return 1.0;
  if (count > draws) return 0.0;
  const boost::math::binomial_distribution<double> law(draws, kPairShare);
  return boost::math::cdf(boost::math::complement(law, count - 1));
}

}  // namespace

double PairCountChance(int draws, int count) {
  if (count < 0 || count > draws) return 0.0;
  return boost::math::pdf(boost::math::binomial_distribution<double>(draws, kPairShare), count);
}

PairTest TestPairs(std::span<const data::Draw> draws) {
  PairTest test;
  for (const data::Draw& draw : draws) {
    for (std::size_t i = 0; i < draw.size(); ++i) {
      const std::size_t row = draw[i] * PairTest::kRow;
      for (std::size_t j = i + 1; j < draw.size(); ++j) ++test.together[row + draw[j]];
    }
  }
  const int total = static_cast<int>(draws.size());
  test.expected = total * kPairShare;
  test.max_pair = {1, 2};
  for (int a = 1; a < kNumbers; ++a) {
    for (int b = a + 1; b <= kNumbers; ++b) {
      if (test.Together(a, b) > test.max) {
        test.max = test.Together(a, b);
        test.max_pair = {a, b};
      }
    }
  }
  test.p_value = std::min(1.0, kPairs * TailChance(total, test.max));
  return test;
}

}  // namespace report
