#pragma once

#include <span>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"
#include "report/backtest.h"
#include "report/frequency_statistic.h"
#include "report/gap_statistic.h"
#include "report/generator_statistic.h"
#include "report/pair_statistic.h"

namespace report {

struct ReportSettings {
  int picks = 10;
  unsigned seed = 0;  // of the random generator
};

// Everything the report shows: what the history holds once chance is accounted for.
struct ChanceReport {
  int draws = 0;
  std::vector<FrequencyTest> frequency;
  GapTest gaps;
  PairTest pairs;
  std::vector<BacktestResult> backtest;
  GeneratorTest generator;
};

// The draws of the store, oldest first.
std::vector<data::Draw> DrawsOf(const data::DrawStore& store);

ChanceReport BuildChanceReport(std::span<const data::Draw> draws, const ReportSettings& settings);

}  // namespace report
