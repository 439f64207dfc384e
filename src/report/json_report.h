#pragma once

#include <ostream>

#include "report/chance_report.h"

namespace report {

// The figures of the report as one JSON object, for scripts:
// {"draws", "frequency": [...], "gaps": {...}, "pairs": {...}, "backtest": [...],
//  "generator": {...}}. Figures that a short history cannot give (the backtest of a history of
// 182 draws or fewer) are null.
void WriteJsonReport(const ChanceReport& report, std::ostream& out);

}  // namespace report
