#pragma once

#include <ostream>

#include "check/check_report.h"

namespace check {

// The plain-text summary: each ticket's catches and money in words, the odds of its spot count,
// and what each spot count of the pay table returns.
void WriteCheckText(const CheckReport& report, std::ostream& out);

}  // namespace check
