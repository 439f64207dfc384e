#pragma once

#include <ostream>

#include "report/chance_report.h"

namespace report {

// The figures of the report as one JSON object, for scripts: the history's "draws",
// "first_day" and "last_day" (ISO dates), the overall "flagged" and "verdict", then one object
// per section ("frequency", "gaps", "pairs", "trend", "backtest", "generator"), each opening
// with its "flagged", "verdict", the "tests" its verdict counts and the "level" it flags at.
// Figures that a short history cannot give (the backtest of a history of 182 draws or fewer)
// are null.
void WriteJsonReport(const ChanceReport& report, std::ostream& out);

}  // namespace report
