#pragma once

#include <string>

#include "report/pairs/pair_statistic.h"

namespace report {

// How many pairs were drawn together k times, against the binomial law of fair pairs.
std::string PairChart(const PairTest& test, int draws);

}  // namespace report
