#pragma once

#include <string>

#include "model/binomial_band.h"
#include "pages/chance_model.h"

namespace report {

// One bar per number with the 95 % band and the expected count behind them; bars outside the
// band stand out. A scale from zero, unless `from_zero` is false (then it starts near the band).
std::string BandChart(const NumberCounts& counts, int pool, double expected,
                      const model::CountBand& band, bool from_zero, const std::string& label);

}  // namespace report
