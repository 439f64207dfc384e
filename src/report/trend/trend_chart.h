#pragma once

#include <string>

#include "report/trend/trend_statistic.h"

namespace report {

// Each number's slope in standard deviations of fair draws' slopes, with the lines that a slope
// crosses by chance 5 % of the time.
std::string TrendChart(const TrendTest& test);

}  // namespace report
