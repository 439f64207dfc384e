#pragma once

#include "pages/verdict.h"
#include "report/gaps/gap_statistic.h"
#include "report/report_section.h"

namespace report {

Verdict JudgeGaps(const GapTest& test);
// The longest drought and what it does not mean; never flags, since a drought changes nothing
// about the next draw.
Verdict JudgeDroughts(const GapTest& test);

// The gaps between a number's draws against the law of fair draws, and each number's drought.
class GapSection final : public ReportSection {
 public:
  explicit GapSection(const GapTest& test) : test_(test) {}

  std::string_view key() const override { return "gaps"; }
  Verdict verdict() const override { return JudgeGaps(test_); }
  int tests() const override { return 1; }
  double chance() const override { return test_.gaps == 0 ? 1.0 : test_.fit.p_value; }
  bool tested() const override { return test_.gaps > 0; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const GapTest& test_;
};

}  // namespace report
