/*
 * Runs the tests over one history, gathers their results in a report and wraps these in sections
 * for display. The bonus test is the optional step: its absence from the report is what leaves its
 * section out.
 */
#include "report/chance_report.h"

#include "report/backtest/backtest_section.h"
#include "report/bonus/bonus_section.h"
#include "report/frequency/frequency_section.h"
#include "report/gaps/gap_section.h"
#include "report/generator/generator_section.h"
#include "report/pairs/pair_section.h"
#include "report/trend/trend_section.h"

namespace report {

std::vector<data::Draw> DrawsOf(const data::DrawStore& store) {
  std::vector<data::Draw> draws;
  draws.reserve(static_cast<std::size_t>(store.total_draws()));
  for (int offset = 0; offset < store.total_draws(); ++offset) {
    draws.push_back(store.ArchiveRow(offset));
  }
  return draws;
}

// The pay figures stay unset, and the days assume one draw a day from day 0; a caller that knows
// better overwrites them afterwards.
ChanceReport BuildChanceReport(std::span<const data::Draw> draws, const data::Game& game,
                               const ReportSettings& settings, std::span<const data::Bonus> bonus) {
  ChanceReport report;
  report.game = game;
  report.draws = static_cast<int>(draws.size());
  // An empty history gives -1, a last day before the first.
  report.last_day = report.draws - 1;
  report.frequency = TestFrequencies(draws, game);
  // Bonus numbers are matched to draws by position, so a list of another length is ignored.
  if (game.bonus > 0 && bonus.size() == draws.size()) report.bonus = TestBonus(bonus, game);
  report.gaps = TestGaps(draws, game);
  report.pairs = TestPairs(draws, game);
  report.trend = TestTrends(draws, game);
  report.backtest = RunBacktest(draws, game, settings.picks);
  report.generator = TestGenerator(settings.seed, game.pool);
  return report;
}

std::vector<std::unique_ptr<ReportSection>> SectionsOf(const ChanceReport& report) {
  std::vector<std::unique_ptr<ReportSection>> sections;
  sections.push_back(
      std::make_unique<FrequencySection>(report.frequency, report.draws, report.game));
  // The section refers to the test inside the optional, so the report's bonus must not be reset or
  // replaced while sections are in use.
  if (report.bonus) sections.push_back(std::make_unique<BonusSection>(*report.bonus));
  sections.push_back(std::make_unique<GapSection>(report.gaps));
  sections.push_back(std::make_unique<PairSection>(report.pairs, report.draws));
  sections.push_back(std::make_unique<TrendSection>(report.trend));
  sections.push_back(std::make_unique<BacktestSection>(report.backtest, report.pays));
  sections.push_back(std::make_unique<GeneratorSection>(report.generator));
  return sections;
}

}  // namespace report
