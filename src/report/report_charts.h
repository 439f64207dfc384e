#pragma once

#include <string>
#include <vector>

#include "report/backtest.h"
#include "report/chance_model.h"
#include "report/frequency_statistic.h"
#include "report/gap_statistic.h"
#include "report/pair_statistic.h"

namespace report {

// The inline SVG pictures of the page. Each is drawn in its own user units and scales to the box
// the page gives it.

// One bar per number with the 95 % band and the expected count behind them; bars outside the
// band stand out. A scale from zero, unless `from_zero` is false (then it starts near the band).
std::string BandChart(const NumberCounts& counts, double expected, double band_low,
                      double band_high, bool from_zero, const std::string& label);

// The pooled gaps 0..19 and 20+ as bars, the geometric law's counts as a curve over them.
std::string GapChart(const GapTest& test);

// Each number's current drought, with the lengths whose chance is 5 % and 1 % marked.
std::string DroughtChart(const GapTest& test);

// How many pairs were drawn together k times, against the binomial law of fair pairs.
std::string PairChart(const PairTest& test, int draws);

// Mean hits of each rating with its 95 % interval, beside the line of random picks.
std::string BacktestChart(const std::vector<BacktestResult>& results);

}  // namespace report
