#include "report/chance_report.h"

namespace report {

std::vector<data::Draw> DrawsOf(const data::DrawStore& store) {
  std::vector<data::Draw> draws;
  draws.reserve(static_cast<std::size_t>(store.total_draws()));
  for (int offset = 0; offset < store.total_draws(); ++offset) {
    draws.push_back(store.ArchiveRow(offset));
  }
  return draws;
}

ChanceReport BuildChanceReport(std::span<const data::Draw> draws, const ReportSettings& settings) {
  ChanceReport report;
  report.draws = static_cast<int>(draws.size());
  report.frequency = TestFrequencies(draws);
  report.gaps = TestGaps(draws);
  report.pairs = TestPairs(draws);
  report.backtest = RunBacktest(draws, settings.picks);
  report.generator = TestGenerator(settings.seed);
  return report;
}

}  // namespace report
