#pragma once

#include "report/chance_report.h"
#include "report/verdict.h"

namespace report {

// One sentence over the whole report, flagged when any section is.
Verdict OverallVerdict(const ChanceReport& report);

}  // namespace report
