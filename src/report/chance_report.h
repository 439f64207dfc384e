#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"
#include "report/backtest/backtest_pays.h"
#include "report/backtest/backtest_statistic.h"
#include "report/bonus/bonus_statistic.h"
#include "report/frequency/frequency_statistic.h"
#include "report/gaps/gap_statistic.h"
#include "report/generator/generator_statistic.h"
#include "report/pairs/pair_statistic.h"
#include "report/report_section.h"
#include "report/trend/trend_statistic.h"

namespace report {

struct ReportSettings {
  int picks = 10;
  unsigned seed = 0;  // of the random generator
};

// Everything the report shows: what the history holds once chance is accounted for.
struct ChanceReport {
  data::Game game = data::BuiltInGame();
  int draws = 0;
  // The days of the first and the last draw looked at, as the calendar counts them; a history
  // laid out as the shipped one (a draw every day from November 5, 1995) unless the caller says.
  int first_day = 0;
  int last_day = -1;
  std::vector<FrequencyTest> frequency;
  // The bonus numbers' counts, for a game that has them.
  std::optional<BonusTest> bonus;
  GapTest gaps;
  PairTest pairs;
  TrendTest trend;
  std::vector<BacktestResult> backtest;
  // The backtest's money, set by the caller that holds a pay table.
  std::optional<BacktestPays> pays;
  GeneratorTest generator;
};

// The draws of the store, oldest first.
std::vector<data::Draw> DrawsOf(const data::DrawStore& store);

// `bonus` holds the bonus numbers of each draw, for a game that has them.
ChanceReport BuildChanceReport(std::span<const data::Draw> draws, const data::Game& game,
                               const ReportSettings& settings,
                               std::span<const data::Bonus> bonus = {});

// The sections of the report in the order every form shows them, each reading its figures from
// `report`, which must outlive them.
std::vector<std::unique_ptr<ReportSection>> SectionsOf(const ChanceReport& report);

}  // namespace report
