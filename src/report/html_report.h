#pragma once

#include <ostream>

#include "report/chance_report.h"

namespace report {

// The report as one self-contained web page: inline styles and SVG pictures, no script, nothing
// fetched from anywhere; laid out for a laptop screen and for paper.
void WriteHtmlReport(const ChanceReport& report, std::ostream& out);

}  // namespace report
