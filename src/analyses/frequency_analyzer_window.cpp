/*
 * Paints a bar chart of how often each number was drawn in the chosen period, and repaints as
 * little of it as it can. Paint keeps the bars it drew in last_bars_; while the last paint still
 * holds, it restores the background only where old bars are no longer covered and under the texts.
 * Otherwise it lays the whole background again. The scale, the bars and the optional chance band
 * then go on top, and the paint is noted for the next one.
 */
#include "analyses/frequency_analyzer_window.h"

#include "app/application.h"
#include "app/chart/bar_chart_painter.h"
#include "app/chart/chance_band_overlay.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "model/frequency_analysis.h"
#include "model/number_column.h"
#include "platform/gfx/point.h"

namespace analyses {
namespace {

using platform::PenStyle;

constexpr app::BarChartLayout kLayout{.first_bar_x = 48,
                                      .number_axis_left = 38,
                                      .number_axis_right = 610,
                                      .left_axis_x = 40,
                                      .right_axis_x = 608,
                                      .left_guide_x = 41,
                                      .right_guide_x = 605,
                                      .bar_color = app::kPurple};

// Labelled ticks get a mark of 4 pixels and a text on both sides; the others get 2 pixels and no
// text, which keeps a dense scale readable. The smallest count stands at a fixed height because it
// belongs to the foot of the chart.
void PaintScale(platform::DeviceContext& dc, const model::FrequencyAnalysis& analysis) {
  dc.SetTextColor(app::kDarkBlue);
  for (const model::ScaleTick& tick : analysis.ticks) {
    const int y = app::kChartBaseline - tick.height;
    if (tick.labelled) {
      dc.TextOut(8, y - 8, tick.label);
      dc.TextOut(612, y - 8, tick.label);
      app::DrawLine(dc, 35, y, 39, y, PenStyle::kSolid, 1, app::kPurple);
      app::DrawLine(dc, 610, y, 614, y, PenStyle::kSolid, 1, app::kPurple);
    } else {
      app::DrawLine(dc, 37, y, 39, y, PenStyle::kSolid, 1, app::kPurple);
      app::DrawLine(dc, 610, y, 612, y, PenStyle::kSolid, 1, app::kPurple);
    }
  }
  dc.TextOut(8, 351, analysis.min_label);
  dc.TextOut(612, 351, analysis.min_label);
}

// What chance alone makes of the period's counts, over the screen's own picture, the bars of
// the counts outside the band in red; the words stand left of the period's title, above the
// tallest bar.
void PaintChance(platform::DeviceContext& dc, app::BarChartPainter& chart,
                 const model::FrequencyAnalysis& analysis, const data::Game& game) {
  // The number of draws is worked out from the counts themselves, so the band always fits the bars
  // shown. The words start at 48 with room for 370 pixels and so end by 418, short of the title at
  // 425.
  const model::ChanceBand chance = model::ChanceBandOf(
      analysis.counts, game.pool, model::DrawsCounted(analysis.counts, game), game.Share());
  chart.PaintMarkedBars(analysis.bars, chance.outside, app::kBandRed);
  app::PaintChanceBand(dc, chance,
                       {.min = analysis.min,
                        .scale = static_cast<double>(analysis.chart_scale),
                        .left_x = kLayout.left_axis_x + 2,
                        .right_x = kLayout.right_axis_x - 1,
                        .top_y = 22,
                        .words_at = {48, 5},
                        .words_room = 370});
}

}  // namespace

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(app::Application& app, platform::Window& parent,
                                                 const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddPeriodButtons("1 Week");
  state().period = 1;
  SetUpScreenFrame();
}

void FrequencyAnalyzerWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  const model::FrequencyAnalysis analysis = model::AnalyzeFrequency(app().store(), state().period);
  const int pool = app().store().game().pool;
  app::BarChartPainter chart(dc, kLayout, pool);
  const auto chrome = [pool](platform::DeviceContext& layer) {
    app::BarChartPainter(layer, kLayout, pool).PaintChrome(app::kYellow);
  };
  const std::string key = app::ChromeKey("chrome", pool);
  if (LastPaintHolds(dc.clip())) {
    // Compares the previous bars with the new ones, so it must run before last_bars_ is replaced
    // below.
    std::vector<platform::Rect> uncovered = chart.Uncovered(last_bars_, analysis.bars);
    // Texts are drawn afresh at every paint and may have changed, so their areas are always
    // restored; without this, new text would lie over the old.
    uncovered.insert(uncovered.end(), app::kChartTextAreas.begin(), app::kChartTextAreas.end());
    background().PaintInside(dc, key, chrome, uncovered);
  } else {
    background().Paint(dc, key, chrome);
  }

  dc.SetTextColor(app::kDarkRed);
  if (!analysis.title.empty()) dc.TextOut(425, 5, analysis.title);

  PaintScale(dc, analysis);
  chart.PaintBars(analysis.bars);
  last_bars_ = analysis.bars;
  if (state().chance_bands) PaintChance(dc, chart, analysis, app().store().game());
  // A paint with the chance band is noted as not precise: the band, its words and the red bars are
  // not recorded in last_bars_, so restoring only what the bars uncover would leave traces of
  // them.
  NoteLastPaint(dc.clip(), /*precise=*/!state().chance_bands);
}

// Uses the same first bar position as the painting, so the number found stays the one under the
// pointer if the layout moves.
std::optional<int> FrequencyAnalyzerWindow::NumberAt(platform::Point client) const {
  return model::NumberColumnAt(client, kLayout.first_bar_x, app().store().game().pool);
}

}  // namespace analyses
