#pragma once

#include <ostream>

#include "report/chance_report.h"

namespace report {

// The plain-text summary: a few lines a section, each ending in its verdict.
void WriteTextReport(const ChanceReport& report, std::ostream& out);

}  // namespace report
