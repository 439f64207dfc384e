#include "report/gaps/gap_statistic.h"

#include <algorithm>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>
#include <utility>
#include <vector>

namespace report {
namespace {

// How many gaps of exactly `skipped` draws one fair number completes in `draws` draws, on
// average: a gap is seen only when both its ends fall inside the span, at (draws - 1 - skipped)
// places, so long gaps are fewer than the geometric law alone gives.
double GapsExpected(int draws, int skipped, double share) {
  if (skipped > draws - 2) return 0.0;
  return (draws - 1 - skipped) * share * share * std::pow(1.0 - share, skipped);
}

// The same for a bin; the last bin takes every longer gap.
double BinExpected(int draws, int bin, double share) {
  if (bin < GapTest::kBins - 1) return GapsExpected(draws, bin, share);
  double longer = 0.0;
  for (int g = bin; g <= draws - 2; ++g) longer += GapsExpected(draws, g, share);
  return longer;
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

double DroughtChance(int draws, double share) {
  if (draws <= 0) return 1.0;
  const boost::math::geometric_distribution<double> law(share);
  return boost::math::cdf(boost::math::complement(law, draws - 1));
}

double AnyDroughtChance(int draws, const data::Game& game) {
  const int pool = game.pool;
  const int drawn = game.drawn;
  if (draws <= 0) return 1.0;
  // covered[c]: the chance that the draws so far hold exactly c distinct numbers. A new draw adds
  // j numbers not yet seen with the hypergeometric chance C(pool-c, j)·C(c, drawn-j) /
  // C(pool, drawn); the chance of a drought that long is that some number is still unseen.
  const double all_sets = boost::math::binomial_coefficient<double>(pool, drawn);
  data::ByNumber<double> covered{};
  covered[0] = 1.0;
  for (int d = 0; d < draws; ++d) {
    data::ByNumber<double> next{};
    for (int c = 0; c <= pool; ++c) {
      if (covered[static_cast<std::size_t>(c)] == 0.0) continue;
      for (int j = std::max(0, drawn - c); j <= std::min(drawn, pool - c); ++j) {
        const double ways = boost::math::binomial_coefficient<double>(pool - c, j) *
                            boost::math::binomial_coefficient<double>(c, drawn - j);
        next[static_cast<std::size_t>(c) + static_cast<std::size_t>(j)] +=
            covered[static_cast<std::size_t>(c)] * ways / all_sets;
      }
    }
    covered = next;
  }
  // Summed over the draws that miss a number, rather than 1 less those that miss none, so that
  // a tiny chance keeps its digits.
  double missing = 0.0;
  for (int c = 0; c < pool; ++c) missing += covered[static_cast<std::size_t>(c)];
  return std::min(1.0, missing);
}

GapTest TestGaps(std::span<const data::Draw> draws, const data::Game& game) {
  GapTest test;
  test.game = game;
  const int pool = game.pool;
  const double share = game.Share();
  data::ByNumber<int> last_drawn;
  last_drawn.fill(-1);
  const int total = static_cast<int>(draws.size());
  for (int offset = 0; offset < total; ++offset) {
    const data::Draw& draw = draws[static_cast<std::size_t>(offset)];
    for (const std::uint8_t number : std::span(draw).first(static_cast<std::size_t>(game.drawn))) {
      if (last_drawn[number] >= 0) {
        const int gap = offset - last_drawn[number] - 1;
        ++test.observed[static_cast<std::size_t>(std::min(gap, GapTest::kBins - 1))];
        ++test.gaps;
      }
      last_drawn[number] = offset;
    }
  }
  // The span's own law, scaled to the gaps seen: their total hardly varies, so the fit tests
  // only how they spread over the bins.
  std::array<double, GapTest::kBins> weights{};
  double all = 0.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    weights[static_cast<std::size_t>(bin)] = BinExpected(total, bin, share);
    all += weights[static_cast<std::size_t>(bin)];
  }
  for (int bin = 0; bin < GapTest::kBins && all > 0.0; ++bin) {
    test.expected[static_cast<std::size_t>(bin)] =
        static_cast<double>(test.gaps) * weights[static_cast<std::size_t>(bin)] / all;
  }
  test.fit = FitPooled(test);
  test.droughts.assign(static_cast<std::size_t>(pool), Drought{});
  for (int n = 1; n <= pool; ++n) {
    Drought& drought = test.droughts[static_cast<std::size_t>(n - 1)];
    drought.number = n;
    drought.draws = last_drawn[n] < 0 ? total : total - 1 - last_drawn[n];
    drought.chance = DroughtChance(drought.draws, share);
  }
  return test;
}

}  // namespace report
