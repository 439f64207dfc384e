/*
 * Fits a line to each number's recent draws and finds the one least likely by chance. TestTrends
 * turns the stretch into a table of zeros and ones, hands FitTrend one number's column at a time,
 * and corrects the smallest p-value for the size of the pool.
 */
#include "report/trend/trend_statistic.h"

#include <algorithm>
#include <vector>

#include "model/least_squares.h"
#include "model/trend_chance.h"

namespace report {

NumberTrend FitTrend(std::span<const std::uint8_t> values) {
  NumberTrend trend;
  // Counted before the early returns, so that it is right even when no line is fitted.
  for (std::uint8_t value : values) trend.drawn += value;
  if (values.size() < 3) return trend;
  const model::LeastSquaresLine line = model::FitLeastSquares(values);
  trend.slope = line.slope;
  // Without a correlation the defaults stay: r of 0 and a p-value of 1, which can never count as
  // significant.
  if (!line.correlation) return trend;
  trend.correlation = *line.correlation;
  trend.p_value = model::TrendChance(trend.correlation, values.size());
  return trend;
}

TrendTest TestTrends(std::span<const data::Draw> draws, const data::Game& game) {
  TrendTest test;
  test.pool = game.pool;
  test.share = game.Share();
  test.trends.assign(static_cast<std::size_t>(game.pool), NumberTrend{});
  test.draws = std::min(TrendTest::kWindow, static_cast<int>(draws.size()));
  const auto stretch = draws.last(static_cast<std::size_t>(test.draws));
  std::vector<data::ByNumber<std::uint8_t>> drawn(stretch.size());
  for (std::size_t k = 0; k < stretch.size(); ++k) {
    drawn[k].fill(0);
    for (std::uint8_t number : stretch[k]) drawn[k][number] = 1;
  }
  std::vector<std::uint8_t> values(stretch.size());
  for (int n = 1; n <= game.pool; ++n) {
    for (std::size_t k = 0; k < stretch.size(); ++k)
      values[k] = drawn[k][static_cast<std::size_t>(n)];
    NumberTrend& trend = test.trends[static_cast<std::size_t>(n - 1)];
    trend = FitTrend(values);
    trend.number = n;
    test.significant += trend.p_value < kLevel ? 1 : 0;
    // Number 1 is stored before it is compared with itself, and ties keep the lower number.
    if (trend.p_value < test.Trend(test.most_extreme).p_value) test.most_extreme = n;
  }
  test.expected_significant = game.pool * kLevel;
  // A smallest p-value of 0.01 among 70 numbers becomes 1 - 0.99^70, about 0.51.
  test.corrected_p_value = ChanceOfBestOf(test.Trend(test.most_extreme).p_value, game.pool);
  return test;
}

}  // namespace report
