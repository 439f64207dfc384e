#pragma once

#include <string>

#include "pages/verdict.h"
#include "report/chance_report.h"

namespace report {

// How the headline counts the sections together: each section flags at the level on its own, but
// a fair history would then be flagged by one of several far more often, so the headline takes a
// finding only when its chance is below the level Šidák's correction gives each of them.
struct SectionCorrection {
  int sections = 0;            // those the history gave something to test
  double section_level = 0.0;  // 1 - (1 - level)^(1/sections)
};
SectionCorrection CorrectionOf(const ChanceReport& report);

// The method in one sentence, for the page, the text and the JSON.
std::string CorrectionSentence(const SectionCorrection& correction);

// One sentence over the whole report, flagged when a section's finding passes the corrected level.
Verdict OverallVerdict(const ChanceReport& report);

}  // namespace report
