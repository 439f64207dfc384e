#include "model/overdue_analysis.h"

#include <algorithm>
#include <cmath>

#include "data/period_tables.h"

namespace model {
namespace {

// The expected share of draws holding a given number, 20 of 70, as the ratings were defined.
constexpr double kExpectedShare = 0.285714;
constexpr double kChartHeight = 331.0;
// Keeps the scale a representable pixel count when the scores differ by a rounding hair only.
constexpr double kMaxScale = 32767.0;

void ScoreBand(const std::array<int, 71>& counts, int band, std::array<double, 71>& scores) {
  const double half = data::kPeriodHalf[static_cast<std::size_t>(band)];
  for (int n = 1; n <= 70; ++n) scores[n] -= band * (counts[n] / half - kExpectedShare);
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

OverdueAnalysis AnalyzeOverdue(const data::DrawStore& store) {
  return RateOverdue(CountOverdueBands(store));
}

OverdueAnalysis RateOverdue(const OverdueBandCounts& counts) {
  OverdueAnalysis result;
  for (int band = 1; band <= 5; ++band) {
    ScoreBand(counts[static_cast<std::size_t>(band - 1)], band, result.scores);
  }
  const auto first = result.scores.begin() + 1;
  const auto [smallest, largest] = std::minmax_element(first, result.scores.end());
  const bool all_equal = *smallest == *largest;
  result.lo = std::min(0.0, *smallest);
  result.hi = *largest;
  if (result.lo < 0.0) {
    for (auto score = first; score != result.scores.end(); ++score) *score -= result.lo;
    result.hi -= result.lo;
  }
  // Equal scores rate no number above another, so every bar stays at the baseline.
  if (all_equal) return result;
  result.scale = static_cast<int>(std::min(kChartHeight / result.hi, kMaxScale));
  for (int n = 1; n <= 70; ++n) {
    result.bars.height[n] = 4 * static_cast<int>(result.scores[n] * (result.scale / 4.0));
    result.bars.guide[n] = result.bars.height[n] > 0;
  }
  return result;
}

}  // namespace model
