#pragma once

#include <string>
#include <vector>

#include "pages/verdict.h"
#include "report/frequency/frequency_statistic.h"
#include "report/report_section.h"

namespace report {

// The period's name for a reader: "the last 182 draws", or "all 420 draws".
std::string PeriodName(const FrequencyTest& test, int total_draws);

// Each period is tested twice: by the chi-square of all its counts and by its least likely number.
inline int FrequencyTests(const std::vector<FrequencyTest>& tests) {
  return 2 * static_cast<int>(tests.size());
}

// The strongest of those tests and its chance counted over them all.
struct FrequencyFinding {
  std::size_t period = 0;   // index in the tests
  bool one_number = false;  // its least likely number, else its chi-square
  double chance = 1.0;
};
FrequencyFinding StrongestFrequencyFinding(const std::vector<FrequencyTest>& tests);

// The smallest excess of one number's share that the longest period shows 80 % of the time when
// every number and test is judged at `level` in all, and the sentence that says it.
double FrequencyDetectable(const std::vector<FrequencyTest>& tests, double level);
std::string FrequencyDetectableText(const std::vector<FrequencyTest>& tests, double level);

// Flags when the strongest finding's chance, counted over every test, is below the level.
Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests);

// Each number's count in the program's periods and in all draws, against its band.
class FrequencySection final : public ReportSection {
 public:
  FrequencySection(const std::vector<FrequencyTest>& tests, int total_draws, const data::Game& game)
      : tests_(tests), total_draws_(total_draws), game_(game) {}

  std::string_view key() const override { return "frequency"; }
  Verdict verdict() const override { return JudgeFrequencies(tests_); }
  int tests() const override { return FrequencyTests(tests_); }
  double chance() const override { return StrongestFrequencyFinding(tests_).chance; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const std::vector<FrequencyTest>& tests_;
  int total_draws_;
  const data::Game& game_;
};

}  // namespace report
