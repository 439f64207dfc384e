/*
 * Paints a rating from 0 to 10 for each number as bars against a fixed scale. Because the scale
 * never depends on the draws, it is painted into the cached background together with the axes, and
 * only the bars are worked out at each paint.
 */
#include "analyses/overdue_window.h"

#include <string>

#include "app/application.h"
#include "app/chart/bar_chart_painter.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "model/number_column.h"
#include "model/overdue_analysis.h"
#include "platform/text/number_to_width.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

// Spaces the scale only. The bars arrive from AnalyzeOverdue with their heights already set, so
// the two must agree or the bars would be read against the wrong ratings.
constexpr int kPixelsPerRating = 33;

constexpr app::BarChartLayout kLayout{.first_bar_x = 48,
                                      .number_axis_left = 38,
                                      .number_axis_right = 610,
                                      .left_axis_x = 40,
                                      .right_axis_x = 608,
                                      .left_guide_x = 45,
                                      .right_guide_x = 605,
                                      .guide_rise = 1,
                                      .bar_color = app::kDarkRed};

// Rating 7 gives h = 231, so its marks lie at y = 124 and its labels start at y = 116, 8 pixels
// higher. Rating 0 has a label but no mark, and rating 10 reaches y = 25.
void PaintRatingScale(platform::DeviceContext& dc) {
  dc.SetTextColor(app::kDarkBlue);
  for (int k = 0; k <= 10; ++k) {
    const int h = kPixelsPerRating * k;
    const std::string label = platform::NumberToWidth(k, 2);
    dc.TextOut(17, 347 - h, label);
    dc.TextOut(614, 347 - h, label);
    if (k == 0) continue;
    app::DrawLine(dc, 36, 355 - h, 39, 355 - h, PenStyle::kSolid, 1, app::kBlue);
    app::DrawLine(dc, 609, 355 - h, 612, 355 - h, PenStyle::kSolid, 1, app::kBlue);
  }
}

}  // namespace

OverdueWindow::OverdueWindow(app::Application& app, platform::Window& parent,
                             const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 7, 395, 625, 40);
  // AnalyzeOverdue is not given the period, so this value does not affect the bars here, and the
  // screen adds no period buttons.
  state().period = 1;
  SetUpScreenFrame();
}

void OverdueWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  const int pool = app().store().game().pool;
  // The key holds the pool alone, which is enough while nothing painted in this layer depends on
  // the draws.
  background().Paint(dc, app::ChromeKey("chrome", pool), [pool](platform::DeviceContext& layer) {
    app::BarChartPainter(layer, kLayout, pool).PaintChrome(app::kYellow);
    PaintRatingScale(layer);
  });
  const model::OverdueAnalysis analysis = model::AnalyzeOverdue(app().store());
  app::BarChartPainter(dc, kLayout, pool).PaintBars(analysis.bars);
  // A history with no draws yet has nothing overdue: the empty chart says why.
  if (app().store().total_draws() == 0) {
    dc.SetTextColor(app::kDarkRed);
    dc.TextOut(290, 5, "No Draws");
  }
}

std::optional<int> OverdueWindow::NumberAt(platform::Point client) const {
  return model::NumberColumnAt(client, kLayout.first_bar_x, app().store().game().pool);
}

}  // namespace analyses
