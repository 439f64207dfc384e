#pragma once

#include "pages/verdict.h"
#include "report/bonus/bonus_statistic.h"
#include "report/report_section.h"

namespace report {

Verdict JudgeBonus(const BonusTest& test);

// Each bonus number's count over all draws against its band, for a game that has them.
class BonusSection final : public ReportSection {
 public:
  explicit BonusSection(const BonusTest& test) : test_(test) {}

  std::string_view key() const override { return "bonus"; }
  Verdict verdict() const override { return JudgeBonus(test_); }
  int tests() const override { return kBonusTests; }
  double chance() const override { return test_.chance; }
  bool tested() const override { return test_.counts.period > 0; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const BonusTest& test_;
};

}  // namespace report
