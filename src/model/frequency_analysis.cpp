/*
 * Counts how often each number was drawn in a period of recent records and turns the counts into a
 * bar chart with a labelled scale. AnalyzeFrequency runs the steps in order of need: the range
 * comes from the counts, the scale from the range, and ticks and bars from both. Ticks and bars
 * use the same whole-pixel scale, so a bar's top meets the tick of its count.
 */
#include "model/frequency_analysis.h"

#include "model/chart_scale.h"
#include "model/recent_period.h"
#include "platform/text/number_to_width.h"

namespace model {
namespace {

constexpr int kLastRecord = 182;
constexpr double kChartHeight = 331.0;
constexpr int kScaleHeight = 335;

void CountPeriod(const data::DrawStore& store, int period, data::ByNumber<int>& counts) {
  for (int record = PeriodFirstRecord(period); record <= kLastRecord; ++record) {
    for (std::uint8_t number : store.RecentRecord(record)) ++counts[number];
  }
}

void FindRange(FrequencyAnalysis& result) {
  // Starting at 1 gives all-zero counts a range of one.
  result.max = 1;
  result.min = 32000;
  for (int n = 1; n <= result.pool; ++n) {
    if (result.counts[n] > result.max) result.max = result.counts[n];
    if (result.counts[n] < result.min) result.min = result.counts[n];
  }
}

int ChartScaleFor(int max, int min) {
  // Equal counts have no range to spread; one count step then fills the chart.
  const int scale = static_cast<int>(CountScale(min, max, kChartHeight));
  // A range wider than 331 counts would be cut to a scale of 0, and the loop in BuildTicks would
  // never end.
  return scale == 0 ? 1 : scale;
}

void BuildTicks(FrequencyAnalysis& result) {
  // Counts 10..20 give a scale of 33, so the ticks run from value 11 at 33 pixels to value 20 at
  // 330; the next, at 363, ends the loop.
  for (int k = 1; k * result.chart_scale < kScaleHeight; ++k) {
    ScaleTick tick;
    tick.height = k * result.chart_scale;
    tick.value = result.min + k;
    tick.labelled = tick.value % result.label_every == 0;
    if (tick.labelled) tick.label = platform::NumberToWidth(tick.value, 3);
    result.ticks.push_back(std::move(tick));
  }
}

void PlaceBars(FrequencyAnalysis& result) {
  for (int n = 1; n <= result.pool; ++n) {
    result.bars.height[n] = (result.counts[n] - result.min) * result.chart_scale;
    result.bars.guide[n] = result.counts[n] != result.min;
  }
}

}  // namespace

FrequencyAnalysis AnalyzeFrequency(const data::DrawStore& store, int period) {
  FrequencyAnalysis result;
  result.pool = store.game().pool;
  CountPeriod(store, period, result.counts);
  FindRange(result);
  result.chart_scale = ChartScaleFor(result.max, result.min);
  result.label_every = LabelStep(result.chart_scale);
  BuildTicks(result);
  result.min_label = platform::NumberToWidth(result.min, 3);
  PlaceBars(result);
  result.title = PeriodCaption(period, PeriodDraws(store, period), PeriodsInDraws(store.game()));
  return result;
}

}  // namespace model
