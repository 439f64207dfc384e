/*
 * Draws the bar chart of how often each number was drawn up to the selected draw. Paint lays down
 * the chrome, then the texts, the count axis and the bars, and last, when the state asks for it,
 * the chance band over them. The axis, the bars and the band take their figures from one analysis,
 * worked out afresh on every Paint, so they share one scale. NumberAt hit-tests with the same
 * first bar and pool that the bars are painted with.
 */
#include "archive/frequency_chart_window.h"

#include "app/application.h"
#include "app/chart/bar_chart_painter.h"
#include "app/chart/chance_band_overlay.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "archive/date_selection.h"
#include "data/calendar.h"
#include "data/draw_store.h"
#include "model/frequency_chart_analysis.h"
#include "model/number_column.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using platform::PenStyle;

// The band's left and right ends and the hit test read their x from here, so they follow a change
// of these values. The ticks of PaintCountAxis do not: they run to a literal x 49, one pixel left
// of left_axis_x.
constexpr app::BarChartLayout kLayout{.first_bar_x = 62,
                                      .number_axis_left = 48,
                                      .number_axis_right = 630,
                                      .left_axis_x = 50,
                                      .left_guide_x = 51,
                                      .bar_color = app::kPurple};

void PaintTexts(platform::DeviceContext& dc, const std::string& first_day_text,
                const std::string& count_text) {
  dc.SetTextColor(app::kDarkBlue);
  dc.TextOut(60, 5, "Number of Times Numbers Drawn");
  dc.TextOut(5, 395, "From:");
  dc.TextOut(22, 415, "To:");
  dc.SetTextColor(app::kBlue);
  dc.TextOut(51, 395, first_day_text);
  dc.TextOut(51, 415, count_text);
}

void PaintCountAxis(platform::DeviceContext& dc, const model::FrequencyChartAnalysis& chart) {
  dc.SetTextColor(app::kPurple);
  // Heights grow upwards and y downwards, hence the subtraction. A label starts 8 pixels above its
  // tick so that the text stands beside the line, and its tick starts at x 45 instead of 47.
  for (const model::ScaleTick& tick : chart.ticks) {
    const int y = app::kChartBaseline - tick.height;
    if (tick.labelled) dc.TextOut(3, y - 8, tick.label);
    app::DrawLine(dc, tick.labelled ? 45 : 47, y, 49, y, PenStyle::kSolid, 1, app::kPurple);
  }
  // The least count is written at the baseline itself, without the lift of 8 that the tick labels
  // get.
  dc.TextOut(3, app::kChartBaseline, chart.min_label);
}

// What chance alone makes of the counts up to the selected draw, over the screen's own picture,
// the bars of the counts outside the band in red; the words stand right of the title, above the
// tallest bar.
void PaintChance(platform::DeviceContext& dc, app::BarChartPainter& painter,
                 const model::FrequencyChartAnalysis& chart, const data::Game& game) {
  const model::ChanceBand chance = model::ChanceBandOf(
      chart.counts, game.pool, model::DrawsCounted(chart.counts, game), game.Share());
  // Paints over bars that are already there, so this has to run after PaintBars; the other way
  // round the red would be covered.
  painter.PaintMarkedBars(chart.bars, chance.outside, app::kBandRed);
  // The band gets the chart's own min and scale, so that a count and its band limits land at
  // comparable heights. It begins at x 52, two pixels right of the axis line.
  app::PaintChanceBand(dc, chance,
                       {.min = chart.min_count,
                        .scale = chart.scale,
                        .left_x = kLayout.left_axis_x + 2,
                        .right_x = kLayout.number_axis_right,
                        .top_y = 22,
                        .words_at = {300, 5},
                        .words_room = 330});
}

}  // namespace

FrequencyChartWindow::FrequencyChartWindow(app::Application& app, platform::Window& parent,
                                           const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddButton(resources::kLeaveSecondLevelButton, "Exit", 403, 396, 230, 40);
  SetUpScreenFrame();
}

void FrequencyChartWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  const int pool = app().store().game().pool;
  // The lambda draws on the layer it is handed, not on dc, and depends on nothing but the pool,
  // which is also part of the key.
  background().Paint(dc, app::ChromeKey("chrome", pool), [pool](platform::DeviceContext& layer) {
    app::BarChartPainter(layer, kLayout, pool).PaintChrome(app::kYellow);
  });
  app::BarChartPainter painter(dc, kLayout, pool);
  // The counts run from the history's first draw ("Sunday November 5, 1995" on the built-in one).
  PaintTexts(dc, data::PlainDateText(app().store().first_day()),
             state().selection.selected_count_text);

  const model::FrequencyChartAnalysis chart =
      model::AnalyzeFrequencyChart(app().store(), state().selection.selected_draw);
  PaintCountAxis(dc, chart);
  painter.PaintBars(chart.bars);
  if (state().chance_bands) PaintChance(dc, painter, chart, app().store().game());
}

std::optional<int> FrequencyChartWindow::NumberAt(platform::Point client) const {
  return model::NumberColumnAt(client, kLayout.first_bar_x, app().store().game().pool);
}

}  // namespace archive
