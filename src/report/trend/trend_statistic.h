#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/draw.h"
#include "pages/chance_model.h"

namespace report {

// One number's least-squares line through its draws over a stretch of n draws: 1 when drawn and
// 0 when not, against the draw's place 1..n, fitted as the Regression screen fits its periods.
struct NumberTrend {
  int number = 0;
  int drawn = 0;             // draws of the stretch that hold the number
  double slope = 0.0;        // change of the fitted chance per draw
  double correlation = 0.0;  // r; 0 when the number was drawn in none or all of the draws
  // The two-sided chance under fair draws of a slope at least this steep either way.
  double p_value = 1.0;
};

// Whether any number's draws rise or fall over the last draws more than chance makes them.
struct TrendTest {
  static constexpr int kWindow = 182;          // the Regression screen's longest period
  int pool = data::BuiltInGame().pool;         // the game's numbers, one test each
  double share = data::BuiltInGame().Share();  // a number's chance in one draw
  int draws = 0;  // the stretch fitted: the last 182 draws, or all when fewer
  // Numbers 1..pool in order.
  std::vector<NumberTrend> trends = std::vector<NumberTrend>(static_cast<std::size_t>(pool));
  int significant = 0;                // slopes with a p-value below the level
  double expected_significant = 0.0;  // what chance gives: the pool times the level
  int most_extreme = 1;               // the number of the smallest p-value
  double corrected_p_value = 1.0;     // that p-value counted over the pool's tests

  const NumberTrend& Trend(int number) const {
    return trends[static_cast<std::size_t>(number - 1)];
  }
};

// Fits `values` (0 or 1 each) against 1..n. Given its count of ones, a fair history puts them in
// every order alike; over those orders the slope has mean 0 and the variance that makes
// z = r·sqrt(n - 1) standard normal for long stretches, which gives the p-value.
NumberTrend FitTrend(std::span<const std::uint8_t> values);

// The trend of every number over the last 182 draws of `draws` (all of them when fewer).
TrendTest TestTrends(std::span<const data::Draw> draws, const data::Game& game);

}  // namespace report
