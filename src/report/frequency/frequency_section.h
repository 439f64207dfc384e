#pragma once

#include <string>
#include <vector>

#include "report/frequency/frequency_statistic.h"
#include "report/report_section.h"
#include "report/verdict.h"

namespace report {

// The period's name for a reader: "the last 182 draws", or "all 420 draws".
std::string PeriodName(const FrequencyTest& test, int total_draws);

// Flags when a period's chi-square chance times the number of periods is below the level.
Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests);

// Each number's count in the program's periods and in all draws, against its band.
class FrequencySection final : public ReportSection {
 public:
  FrequencySection(const std::vector<FrequencyTest>& tests, int total_draws)
      : tests_(tests), total_draws_(total_draws) {}

  std::string_view key() const override { return "frequency"; }
  Verdict verdict() const override { return JudgeFrequencies(tests_); }
  int tests() const override { return static_cast<int>(tests_.size()); }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;

 private:
  const std::vector<FrequencyTest>& tests_;
  int total_draws_;
};

}  // namespace report
