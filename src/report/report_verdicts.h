#pragma once

#include <string>

#include "report/chance_report.h"

namespace report {

// One section's finding: whether it flags a bias at the report's level, and one sentence that
// says so in plain words.
struct Verdict {
  bool flagged = false;
  std::string sentence;
};

// Flags when a period's chi-square chance times the number of periods is below the level.
Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests);
Verdict JudgeGaps(const GapTest& test);
// The longest drought and what it does not mean; never flags, since a drought changes nothing
// about the next draw.
Verdict JudgeDroughts(const GapTest& test);
Verdict JudgePairs(const PairTest& test);
// Flags when a rating's chance times the three ratings is below the level, better or worse.
Verdict JudgeBacktest(const std::vector<BacktestResult>& results);
Verdict JudgeGenerator(const GeneratorTest& test);

// One sentence over the whole report, flagged when any section is.
Verdict OverallVerdict(const ChanceReport& report);

// The period's name for a reader: "the last 182 draws", or "all 420 draws".
std::string PeriodName(const FrequencyTest& test, int total_draws);

}  // namespace report
