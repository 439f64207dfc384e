#pragma once

#include <string>
#include <vector>

#include "report/backtest/backtest_statistic.h"

namespace report {

// Mean hits of each rating with its 95 % interval, beside the line of random picks.
std::string BacktestChart(const std::vector<BacktestResult>& results);

}  // namespace report
