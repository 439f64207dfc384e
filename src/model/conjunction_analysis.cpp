/*
 * Counts how often each number was drawn together with one tested number over a period of recent
 * records, then lays those counts out as bars, scale ticks and texts. AnalyzeConjunction fills a
 * single result in a fixed order: counts, range, scale and label step, then ticks and bars, since
 * each step reads what earlier ones stored. The click functions stand apart from it and lead a
 * screen position back to a number through the chart's number axis.
 */
#include "model/conjunction_analysis.h"

#include <algorithm>

#include "model/chart_scale.h"
#include "model/recent_period.h"
#include "platform/text/number_to_width.h"

namespace model {
namespace {

constexpr int kLastRecord = 182;
constexpr double kChartHeight = 317.0;
constexpr int kScaleHeight = 360;
constexpr int kLabelHeight = 340;

void CountCompanions(const data::DrawStore& store, int period, ConjunctionAnalysis& result) {
  for (int record = PeriodFirstRecord(period); record <= kLastRecord; ++record) {
    const data::Draw& draw = store.RecentRecord(record);
    if (std::find(draw.begin(), draw.end(), result.tested_number) == draw.end()) continue;
    for (std::uint8_t number : draw) ++result.counts[number];
  }
  // The loop counts the tested number along with its companions, so its own entry has become the
  // number of draws that hold it. That total moves to `drawn` before the entry is cleared.
  if (result.tested_number >= 1 && result.tested_number <= result.pool) {
    result.drawn = result.counts[result.tested_number];
    result.counts[result.tested_number] = 0;
  }
}

void FindRange(ConjunctionAnalysis& result) {
  result.max = 1;
  result.min = 32000;
  for (int n = 1; n <= result.pool; ++n) {
    // The tested number's cleared entry would otherwise pull the minimum down to 0.
    if (n == result.tested_number) continue;
    result.max = std::max(result.max, result.counts[n]);
    result.min = std::min(result.min, result.counts[n]);
  }
}

void BuildTicks(ConjunctionAnalysis& result) {
  for (int k = 1; k * result.scale < kScaleHeight; ++k) {
    const int h = k * result.scale;
    const int value = result.min + k;
    // With counts 2..12 the scale is 317 / 10 cut to 31; k = 11 passes the loop's limit at 341
    // pixels but is dropped here, so the top tick is value 12 at 310.
    if (value % result.step != 0 || h >= kLabelHeight) continue;
    result.ticks.push_back(ScaleTick{h, value, true, platform::NumberToWidth(value, 3)});
  }
}

void PlaceBars(ConjunctionAnalysis& result) {
  for (int n = 1; n <= result.pool; ++n) {
    if (n == result.tested_number) continue;
    result.bars.height[n] = (result.counts[n] - result.min) * result.scale;
    result.bars.guide[n] = result.counts[n] != result.min;
  }
}

}  // namespace

ConjunctionAnalysis AnalyzeConjunction(const data::DrawStore& store, int tested_number,
                                       int period) {
  ConjunctionAnalysis result;
  result.tested_number = tested_number;
  result.pool = store.game().pool;
  CountCompanions(store, period, result);
  FindRange(result);
  result.scale = static_cast<int>(CountScale(result.min, result.max, kChartHeight));
  result.step = LabelStep(result.scale);
  BuildTicks(result);
  PlaceBars(result);
  result.title = PeriodCaption(period, PeriodDraws(store, period), PeriodsInDraws(store.game()));
  result.tested_number_text = platform::NumberToWidth(tested_number, 2);
  result.drawn_text = platform::NumberToWidth(result.drawn, 3);
  result.times_text = result.drawn == 1 ? "Time" : "Times";
  result.min_label = platform::NumberToWidth(result.min, 3);
  return result;
}

NumberAxis ConjunctionAxis(int pool) { return NumberAxisOf(pool, 48); }

std::optional<int> ConjunctionNumberAt(int x, int y, int pool) {
  if (y < 31 || y > 392) return std::nullopt;
  return ConjunctionClickNumber(x, pool);
}

std::optional<int> ConjunctionClickNumber(int click_x, int pool) {
  return ConjunctionAxis(pool).NumberAt(click_x);
}

}  // namespace model
