#pragma once

#include "pages/verdict.h"
#include "report/pairs/pair_statistic.h"
#include "report/report_section.h"

namespace report {

Verdict JudgePairs(const PairTest& test);

// The draws holding both numbers of each pair, and the most frequent pair judged as the best of
// all pairs.
class PairSection final : public ReportSection {
 public:
  PairSection(const PairTest& test, int draws) : test_(test), draws_(draws) {}

  std::string_view key() const override { return "pairs"; }
  Verdict verdict() const override { return JudgePairs(test_); }
  // The best pair is judged as the best of all of them.
  int tests() const override { return test_.game.Pairs(); }
  double chance() const override { return test_.p_value; }
  bool tested() const override { return draws_ > 0; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const PairTest& test_;
  int draws_;
};

}  // namespace report
