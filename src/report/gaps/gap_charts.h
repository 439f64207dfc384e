#pragma once

#include <string>

#include "report/gaps/gap_statistic.h"

namespace report {

// The pooled gaps as bars, the counts fair draws give as a curve over them.
std::string GapChart(const GapTest& test);

// Each number's current drought, with the lengths whose chance is 5 % and 1 % marked.
std::string DroughtChart(const GapTest& test);

}  // namespace report
