/*
 * Counts how often each number was drawn in one recent period and turns the counts into pixel
 * geometry for a bar chart. AnalyzeFrequency passes one result through its helpers in a fixed
 * order: counts, range, scale, then ticks and bars. The order matters because ticks and bars are
 * both measured from the smallest count in steps of the scale.
 */
#include "analyses/frequency_analysis.h"

#include "analyses/recent_period.h"
#include "app/draw/number_to_width.h"

namespace analyses {
namespace {

constexpr int kLastRecord = 182;
constexpr int kBaseline = 355;
constexpr int kStubTop = 356;
constexpr double kChartHeight = 331.0;
constexpr int kScaleHeight = 335;

void CountPeriod(const data::DrawStore& store, int period, std::array<int, 71>& counts) {
  for (int record = PeriodFirstRecord(period); record <= kLastRecord; ++record) {
    for (std::uint8_t number : store.RecentRecord(record)) ++counts[number];
  }
}

void FindRange(FrequencyAnalysis& result) {
  // Starting at 1 means that counts which are all zero give max 1 and min 0, and so a range of 1.
  result.max = 1;
  result.min = 32000;
  for (int n = 1; n <= 70; ++n) {
    if (result.counts[n] > result.max) result.max = result.counts[n];
    if (result.counts[n] < result.min) result.min = result.counts[n];
  }
}

int ChartScaleFor(int max, int min) {
  // Equal counts have no range to spread; one count step then fills the chart.
  const int range = max == min ? 1 : max - min;
  // Truncation keeps the tallest bar within the chart height while the range is at most 331: a
  // range of 20 gives 16 pixels a step, so that bar rises 320.
  const int scale = static_cast<int>(kChartHeight / range);
  return scale == 0 ? 1 : scale;
}

void BuildTicks(FrequencyAnalysis& result) {
  for (int k = 1; k * result.chart_scale < kScaleHeight; ++k) {
    ScaleTick tick;
    tick.h = k * result.chart_scale;
    tick.value = result.min + k;
    tick.labelled = tick.value % result.label_every == 0;
    if (tick.labelled) tick.label = app::NumberToWidth(tick.value, 3);
    result.ticks.push_back(std::move(tick));
  }
}

void PlaceBars(FrequencyAnalysis& result) {
  for (int n = 1; n <= 70; ++n) {
    const int top = kBaseline - (result.counts[n] - result.min) * result.chart_scale;
    result.bar_top[n] = top == kBaseline ? kStubTop : top;
    result.guide[n] = result.counts[n] != result.min;
  }
}

}  // namespace

FrequencyAnalysis AnalyzeFrequency(const data::DrawStore& store, int period) {
  FrequencyAnalysis result;
  CountPeriod(store, period, result.counts);
  FindRange(result);
  result.chart_scale = ChartScaleFor(result.max, result.min);
  // Keeps labels more than 16 pixels apart: a scale of 5 gives 3 + 1 = 4, so labels stand 20
  // pixels from each other.
  result.label_every = static_cast<int>(16.0 / result.chart_scale) + 1;
  BuildTicks(result);
  result.min_label = app::NumberToWidth(result.min, 3);
  PlaceBars(result);
  result.title = std::string(PeriodCaption(period));
  return result;
}

}  // namespace analyses
