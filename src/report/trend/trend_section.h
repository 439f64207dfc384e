#pragma once

#include "pages/verdict.h"
#include "report/report_section.h"
#include "report/trend/trend_statistic.h"

namespace report {

// Flags when the steepest of the 70 slopes is steeper than fair draws make it, counting the 70.
Verdict JudgeTrends(const TrendTest& test);

// Each number's least-squares trend over the last draws, as the Regression screen draws it.
class TrendSection final : public ReportSection {
 public:
  explicit TrendSection(const TrendTest& test) : test_(test) {}

  std::string_view key() const override { return "trend"; }
  Verdict verdict() const override { return JudgeTrends(test_); }
  int tests() const override { return test_.pool; }
  double chance() const override { return tested() ? test_.corrected_p_value : 1.0; }
  bool tested() const override { return test_.draws >= 3; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const TrendTest& test_;
};

}  // namespace report
