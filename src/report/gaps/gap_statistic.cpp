#include "report/gaps/gap_statistic.h"

#include <algorithm>
#include <boost/math/distributions/geometric.hpp>
#include <utility>
#include <vector>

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

// The cells of the chi-square, from the longest gaps down: bins are pooled until a cell expects
// at least 5 gaps, and what is left short at the end joins the last cell.
ChiSquareTest FitPooled(const GapTest& test) {
  constexpr double kLeastExpected = 5.0;
  std::vector<std::pair<double, double>> cells;  // observed, expected
  std::pair<double, double> open{0.0, 0.0};
  for (int bin = GapTest::kBins - 1; bin >= 0; --bin) {
    open.first += static_cast<double>(test.observed[static_cast<std::size_t>(bin)]);
    open.second += test.expected[static_cast<std::size_t>(bin)];
    if (open.second >= kLeastExpected) {
      cells.push_back(open);
      open = {0.0, 0.0};
    }
  }
  if (cells.empty()) return {};
  cells.back().first += open.first;
  cells.back().second += open.second;
  ChiSquareTest fit;
  fit.df = static_cast<int>(cells.size()) - 1;
  for (const auto& [observed, expected] : cells) {
    fit.chi2 += (observed - expected) * (observed - expected) / expected;
  }
  fit.p_value = ChiSquarePValue(fit.chi2, fit.df);
  return fit;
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
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    test.expected[static_cast<std::size_t>(bin)] = static_cast<double>(test.gaps) * BinChance(bin);
  }
  test.fit = FitPooled(test);
  for (int n = 1; n <= kNumbers; ++n) {
    Drought& drought = test.droughts[static_cast<std::size_t>(n - 1)];
    drought.number = n;
    drought.draws = last_drawn[n] < 0 ? total : total - 1 - last_drawn[n];
    drought.chance = DroughtChance(drought.draws);
  }
  return test;
}

}  // namespace report
