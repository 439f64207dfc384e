/*
 * Charts how often each number was drawn from the first draw up to a selected one. The counts come
 * from the store, FindRange derives a fractional scale and the label step from them, and the ticks
 * and bars are then placed with these. Heights are cut to whole pixels only at the end, so a wide
 * range of counts still fits the chart.
 */
#include "model/frequency_chart_analysis.h"

#include <algorithm>

#include "model/chart_scale.h"
#include "platform/text/number_to_width.h"

namespace model {

namespace {

constexpr double kTallestBar = 331.0;
constexpr double kSmallestScale = 0.1;
constexpr double kAxisHeight = 350.0;
constexpr int kHighestTick = 335;

void CountDraws(const data::DrawStore& store, int selected_draw, FrequencyChartAnalysis& chart) {
  // A selection past the last draw is held at the last one.
  chart.counts = store.CountsUpTo(std::min(selected_draw, store.total_draws() - 1));
}

void FindRange(FrequencyChartAnalysis& chart) {
  // Index 0 is no number, and its entry would distort the minimum.
  const auto first = chart.counts.begin() + 1;
  const auto end = first + chart.pool;
  chart.max_count = std::max(1, *std::max_element(first, end));
  chart.min_count = *std::min_element(first, end);
  chart.scale = std::max(kSmallestScale, CountScale(chart.min_count, chart.max_count, kTallestBar));
  chart.label_step = LabelStep(chart.scale);
}

// Tick heights truncate a running sum of the scale; k * scale can land a pixel apart at exact
// products, and the running sum is what the axis labels are placed by.
void BuildTicks(FrequencyChartAnalysis& chart) {
  double acc = 0.0;
  int t = 0;
  int value = chart.min_count;
  while (t + chart.scale < kAxisHeight) {
    acc += chart.scale;
    // Only the height is truncated, while `acc` keeps the fraction: a scale of 2.5 puts ticks at
    // 2, 5, 7 and 10.
    t = static_cast<int>(acc);
    ++value;
    // The value has already moved on, so a tick left out here does not shift the ones after it.
    if (t >= kHighestTick) continue;
    const bool labelled = value % chart.label_step == 0;
    chart.ticks.push_back(
        {t, value, labelled, labelled ? platform::NumberToWidth(value, 4) : std::string()});
  }
  chart.min_label = platform::NumberToWidth(chart.min_count, 4);
}

void BuildBars(FrequencyChartAnalysis& chart) {
  for (int n = 1; n <= chart.pool; ++n) {
    const auto i = static_cast<std::size_t>(n);
    chart.bars.height[i] = static_cast<int>((chart.counts[i] - chart.min_count) * chart.scale);
    chart.bars.guide[i] = chart.counts[i] != chart.min_count;
  }
}

}  // namespace

FrequencyChartAnalysis AnalyzeFrequencyChart(const data::DrawStore& store, int selected_draw) {
  FrequencyChartAnalysis chart;
  chart.pool = store.game().pool;
  CountDraws(store, selected_draw, chart);
  FindRange(chart);
  BuildTicks(chart);
  BuildBars(chart);
  return chart;
}

}  // namespace model
