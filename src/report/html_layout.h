#pragma once

#include <string>

#include "report/verdict.h"

namespace report {

// The page's paragraph of a verdict, marked when it flags.
std::string VerdictParagraph(const Verdict& verdict);

// A small coloured square and its text, the key of a chart.
std::string Swatch(const char* colour, const char* text);

}  // namespace report
