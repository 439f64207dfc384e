#include "model/overdue_analysis.h"

#include <algorithm>
#include <cmath>

#include "data/period_tables.h"
#include "model/recent_period.h"

namespace model {
namespace {

// The expected share of draws holding a given number of the built-in game, 20 of 70, as the
// ratings were defined: six decimals, not the game's exact share.
constexpr double kBuiltInExpectedShare = 0.285714;

double ExpectedShare(const data::Game& game) {
  return game.IsBuiltIn() ? kBuiltInExpectedShare : game.Share();
}
constexpr double kChartHeight = 331.0;
// Keeps the scale a representable pixel count when the scores differ by a rounding hair only.
constexpr double kMaxScale = 32767.0;

void ScoreBand(const data::ByNumber<int>& counts, int band, int draws, const data::Game& game,
               data::ByNumber<double>& scores) {
  const auto index = static_cast<std::size_t>(band - 1);
  if (draws <= 0) return;
  // The divisor keeps its ratio to the band's length, so a full band is weighed as ever.
  const double half =
      data::kPeriodHalf[index + 1] * (static_cast<double>(draws) / kFullOverdueBands[index]);
  const double share = ExpectedShare(game);
  for (int n = 1; n <= game.pool; ++n) scores[n] -= band * (counts[n] / half - share);
}

}  // namespace

OverdueBandCounts CountOverdueBands(const data::DrawStore& store) {
  OverdueBandCounts counts{};
  for (int band = 1; band <= 5; ++band) {
    const auto index = static_cast<std::size_t>(band);
    for (int record = data::kPeriodStart[index]; record < data::kPeriodStart[index + 1]; ++record) {
      for (std::uint8_t number : store.RecentRecord(record)) ++counts[index - 1][number];
    }
  }
  return counts;
}

OverdueBandDraws OverdueBandDrawsOf(const data::DrawStore& store) {
  const int first_held = FirstHeldRecord(store);
  OverdueBandDraws draws{};
  for (int band = 1; band <= 5; ++band) {
    const auto index = static_cast<std::size_t>(band);
    const int from = std::max<int>(data::kPeriodStart[index], first_held);
    draws[index - 1] = std::max(0, data::kPeriodStart[index + 1] - from);
  }
  return draws;
}

OverdueAnalysis AnalyzeOverdue(const data::DrawStore& store) {
  return RateOverdue(CountOverdueBands(store), store.game(), OverdueBandDrawsOf(store));
}

OverdueAnalysis RateOverdue(const OverdueBandCounts& counts, const data::Game& game,
                            const OverdueBandDraws& band_draws) {
  OverdueAnalysis result;
  result.pool = game.pool;
  for (int band = 1; band <= 5; ++band) {
    const auto index = static_cast<std::size_t>(band - 1);
    ScoreBand(counts[index], band, band_draws[index], game, result.scores);
  }
  const auto first = result.scores.begin() + 1;
  const auto end = first + game.pool;
  const auto [smallest, largest] = std::minmax_element(first, end);
  const bool all_equal = *smallest == *largest;
  result.lo = std::min(0.0, *smallest);
  result.hi = *largest;
  if (result.lo < 0.0) {
    for (auto score = first; score != end; ++score) *score -= result.lo;
    result.hi -= result.lo;
  }
  // Equal scores rate no number above another, so every bar stays at the baseline.
  if (all_equal) return result;
  result.scale = static_cast<int>(std::min(kChartHeight / result.hi, kMaxScale));
  for (int n = 1; n <= game.pool; ++n) {
    result.bars.height[n] = 4 * static_cast<int>(result.scores[n] * (result.scale / 4.0));
    result.bars.guide[n] = result.bars.height[n] > 0;
  }
  return result;
}

}  // namespace model
