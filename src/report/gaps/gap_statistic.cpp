#include "report/gaps/gap_statistic.h"

#include <algorithm>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "model/split_mix64.h"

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
  // One degree for the cells' total and one for the draws the gaps skip in all, which the span
  // all but fixes (each number's gaps fill the draws between its first and last). With the first
  // alone taken off, the fit flagged 3 % of fair histories where it said 5 %.
  ChiSquareTest fit;
  fit.df = static_cast<int>(cells.size()) - 2;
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

namespace {

// Spans shorter than this have the fit's chance counted on simulated fair histories: their few
// gaps make the chi-square's law too rough.
constexpr int kCalibratedSpan = 60;
constexpr int kGapHistories = 10000;
constexpr std::uint64_t kSeed = 20270106;

GapTest TestGapsByTheLaw(std::span<const data::Draw> draws, const data::Game& game);

// The fit's chances of kGapHistories seeded fair histories of `draws` draws, sorted; kept for
// each span and game asked, so that histories of one length cost the simulation once.
const std::vector<double>& SimulatedGapChances(int draws, const data::Game& game) {
  using Key = std::tuple<int, int, int>;
  static std::mutex guard;
  static std::map<Key, std::vector<double>> kept;
  const Key key{draws, game.pool, game.drawn};
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;
  }
  model::SplitMix64 random(kSeed);
  std::vector<int> pool(static_cast<std::size_t>(game.pool));
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<data::Draw> history(static_cast<std::size_t>(draws));
  std::vector<double> chances(kGapHistories);
  for (double& chance : chances) {
    for (data::Draw& draw : history) {
      draw = {};
      for (int i = 0; i < game.drawn; ++i) {
        const int j = i + random.Below(game.pool - i);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
        draw[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(pool[static_cast<std::size_t>(i)]);
      }
      std::sort(draw.begin(), draw.begin() + game.drawn);
    }
    chance = TestGapsByTheLaw(history, game).fit.p_value;
  }
  std::sort(chances.begin(), chances.end());
  const std::lock_guard<std::mutex> lock(guard);
  if (kept.size() > 64) kept.clear();
  return kept.emplace(key, std::move(chances)).first->second;
}

// The chance that fair draws of the span fit no better than `by_the_law` says this one does,
// counted on the simulated histories; ties count as no better.
double CalibratedGapChance(int draws, const data::Game& game, double by_the_law) {
  const std::vector<double>& simulated = SimulatedGapChances(draws, game);
  const auto no_better = static_cast<double>(
      std::upper_bound(simulated.begin(), simulated.end(), by_the_law * (1.0 + 1e-9)) -
      simulated.begin());
  if (no_better == 0.0) return by_the_law;
  return (no_better + 1.0) / (kGapHistories + 1.0);
}

}  // namespace

GapTest TestGaps(std::span<const data::Draw> draws, const data::Game& game) {
  GapTest test = TestGapsByTheLaw(draws, game);
  const int total = static_cast<int>(draws.size());
  if (total < kCalibratedSpan && test.fit.df > 0) {
    test.fit.p_value = CalibratedGapChance(total, game, test.fit.p_value);
  }
  return test;
}

namespace {

GapTest TestGapsByTheLaw(std::span<const data::Draw> draws, const data::Game& game) {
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

}  // namespace

}  // namespace report
