#pragma once

#include <optional>
#include <vector>

#include "pages/verdict.h"
#include "report/backtest/backtest_pays.h"
#include "report/backtest/backtest_statistic.h"
#include "report/report_section.h"

namespace report {

// Flags when a rating's chance times the number of ratings is below the level, better or worse.
Verdict JudgeBacktest(const std::vector<BacktestResult>& results);

// The rating whose mean hits lie furthest from random picks'; results must not be empty.
const BacktestResult& LeastLikely(const std::vector<BacktestResult>& results);

// The screens' ratings tried as picks on every draw after the first window of draws.
class BacktestSection final : public ReportSection {
 public:
  BacktestSection(const std::vector<BacktestResult>& results,
                  const std::optional<BacktestPays>& pays)
      : results_(results), pays_(pays) {}

  std::string_view key() const override { return "backtest"; }
  Verdict verdict() const override { return JudgeBacktest(results_); }
  int tests() const override { return static_cast<int>(results_.size()); }
  double chance() const override;
  bool tested() const override { return !results_.empty() && results_.front().draws > 0; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const std::vector<BacktestResult>& results_;
  const std::optional<BacktestPays>& pays_;  // with a pay table: the money beside the hits
};

}  // namespace report
