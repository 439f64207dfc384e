#include "report/gaps/gap_statistic.h"

#include <algorithm>
#include <boost/math/distributions/geometric.hpp>

namespace report {
namespace {

const boost::math::geometric_distribution<double>& GapLaw() {
  static const boost::math::geometric_distribution<double> law(kShare);
  return law;
}

// The chance of a gap in `bin`; the last bin takes every longer gap.
double BinChance(int bin) {
  if (bin == GapTest::kBins - 1)
    return boost::math::cdf(boost::math::complement(GapLaw(), bin - 1));
  return boost::math::pdf(GapLaw(), bin);
}

}  // namespace

double DroughtChance(int draws) {
  if (draws <= 0) return 1.0;
  return boost::math::cdf(boost::math::complement(GapLaw(), draws - 1));
}

GapTest TestGaps(std::span<const data::Draw> draws) {
  GapTest test;
  std::array<int, kNumbers + 1> last_drawn;
  last_drawn.fill(-1);
  const int total = static_cast<int>(draws.size());
  for (int offset = 0; offset < total; ++offset) {
    for (std::uint8_t number : draws[static_cast<std::size_t>(offset)]) {
      if (last_drawn[number] >= 0) {
        const int gap = offset - last_drawn[number] - 1;
        ++test.observed[static_cast<std::size_t>(std::min(gap, GapTest::kBins - 1))];
        ++test.gaps;
      }
      last_drawn[number] = offset;
    }
  }
  double chi2 = 0.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    test.expected[index] = static_cast<double>(test.gaps) * BinChance(bin);
    if (test.expected[index] > 0.0) {
      const double deviation = static_cast<double>(test.observed[index]) - test.expected[index];
      chi2 += deviation * deviation / test.expected[index];
    }
  }
  test.fit.df = GapTest::kBins - 1;
  if (test.gaps > 0) {
    test.fit.chi2 = chi2;
    test.fit.p_value = ChiSquarePValue(chi2, test.fit.df);
  }
  for (int n = 1; n <= kNumbers; ++n) {
    Drought& drought = test.droughts[static_cast<std::size_t>(n - 1)];
    drought.number = n;
    drought.draws = last_drawn[n] < 0 ? total : total - 1 - last_drawn[n];
    drought.chance = DroughtChance(drought.draws);
  }
  return test;
}

}  // namespace report
