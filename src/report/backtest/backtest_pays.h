#pragma once

#include <vector>

#include "report/backtest/backtest_statistic.h"

namespace report {

// What the backtest's picks pay under a game's pay table, one unit staked a draw, so that the
// ratings and random picks are set side by side as money as well as hits.
struct BacktestPays {
  std::vector<double> payout_by_hits;  // per unit staked on a ticket of the picks' count
  double expected_return = 0.0;        // per unit staked: what random picks average
  // The 95 % band of what random picks win over the tested draws, a unit a draw.
  double random_low = 0.0;
  double random_high = 0.0;
};

// What a rating's picks won less what they staked over the tested draws.
inline double NetMoney(const BacktestResult& result, const BacktestPays& pays) {
  double won = 0.0;
  for (std::size_t h = 0; h < result.draws_by_hits.size() && h < pays.payout_by_hits.size(); ++h) {
    won += static_cast<double>(result.draws_by_hits[h]) * pays.payout_by_hits[h];
  }
  return won - result.draws;
}

}  // namespace report
