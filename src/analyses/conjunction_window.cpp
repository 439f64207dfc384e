#include "analyses/conjunction_window.h"

#include <string>

#include "app/application.h"
#include "app/chart/bar_chart_painter.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "model/conjunction_analysis.h"

namespace analyses {
namespace {

using platform::PenStyle;

constexpr app::BarChartLayout kLayout{.first_bar_x = 48,
                                      .number_axis_left = 38,
                                      .number_axis_right = 630,
                                      .left_axis_x = 40,
                                      .right_axis_x = 609,
                                      .left_guide_x = 44,
                                      .right_guide_x = 605,
                                      .bar_color = app::kDarkBlue};

void PaintHeader(platform::DeviceContext& dc, const model::ConjunctionAnalysis& analysis) {
  dc.SetTextColor(app::kYellow);
  dc.TextOut(440, 3, analysis.tested_number_text);
  dc.TextOut(528, 3, analysis.drawn_text);
  dc.SetTextColor(app::kPurple);
  dc.TextOut(380, 3, "Number:");
  dc.TextOut(480, 3, "Drawn:");
  dc.TextOut(560, 3, analysis.times_text);
}

void PaintScale(platform::DeviceContext& dc, const model::ConjunctionAnalysis& analysis) {
  for (const model::ScaleTick& tick : analysis.ticks) {
    const int y = app::kChartBaseline - tick.height;
    dc.TextOut(8, y - 8, tick.label);
    dc.TextOut(612, y - 8, tick.label);
    app::DrawLine(dc, 36, y, 40, y, PenStyle::kSolid, 1, app::kPurple);
    app::DrawLine(dc, 610, y, 614, y, PenStyle::kSolid, 1, app::kPurple);
  }
  dc.TextOut(8, 348, analysis.min_label);
}

}  // namespace

ConjunctionWindow::ConjunctionWindow(app::Application& app, platform::Window& parent)
    : app::ScreenWindow(app, &parent, "Conjunction Analyzer") {
  state().screen_state = app::kConjunctionScreen;
  AddPeriodButtons("1 Weeks");
  state().period = 1;
  state().conjunction_click_x = model::kNoConjunctionClick;
  SetUpScreenFrame("menu3");
}

void ConjunctionWindow::OnLeftButtonDown(platform::Point client) {
  if (model::ConjunctionNumberAt(client.x, client.y)) {
    state().conjunction_click_x = client.x;
    InvalidateChartArea();
  } else {
    state().conjunction_click_x = model::kNoConjunctionClick;
  }
}

void ConjunctionWindow::ApplyPending() {
  if (auto clicked = model::ConjunctionClickNumber(state().conjunction_click_x)) {
    state().tested_number = *clicked;
  }
}

void ConjunctionWindow::Paint(platform::DeviceContext& dc) {
  const int tested_number = state().tested_number;
  dc.SetBkColor(app::kLightGray);
  // The tested number stands out on the number axis: the background is kept for each number.
  background().Paint(
      dc, std::to_string(tested_number), [tested_number](platform::DeviceContext& layer) {
        app::BarChartPainter(layer, kLayout).PaintChrome(app::kDarkRed, tested_number);
      });
  app::BarChartPainter chart(dc, kLayout);

  const model::ConjunctionAnalysis analysis =
      model::AnalyzeConjunction(app().store(), tested_number, state().period);
  dc.SetTextColor(app::kDarkRed);
  if (!analysis.title.empty()) dc.TextOut(55, 3, analysis.title);
  PaintHeader(dc, analysis);
  PaintScale(dc, analysis);
  chart.PaintBars(analysis.bars, tested_number);
}

}  // namespace analyses
