#include "analyses/conjunction_window.h"

#include <string>

#include "analyses/conjunction_analysis.h"
#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/draw/invalidate_chart_area.h"
#include "app/draw/number_to_width.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

void PaintNumberRows(platform::DeviceContext& dc, int tested_number) {
  for (int n = 1; n <= 70; ++n) {
    dc.SetTextColor(n == tested_number ? app::kYellow : app::kDarkRed);
    const std::string digits = app::NumberToWidth(n, 2);
    dc.TextOut(8 * n + 36, 363, digits.substr(0, 1));
    dc.TextOut(8 * n + 36, 376, digits.substr(1, 1));
  }
}

void PaintHeader(platform::DeviceContext& dc, const ConjunctionAnalysis& analysis) {
  dc.SetTextColor(app::kYellow);
  dc.TextOut(440, 3, analysis.tested_number_text);
  dc.TextOut(528, 3, analysis.drawn_text);
  dc.SetTextColor(app::kPurple);
  dc.TextOut(380, 3, "Number:");
  dc.TextOut(480, 3, "Drawn:");
  dc.TextOut(560, 3, analysis.times_text);
}

void PaintScale(platform::DeviceContext& dc, const ConjunctionAnalysis& analysis) {
  for (const ScaleTick& tick : analysis.ticks) {
    const int y = 355 - tick.h;
    dc.TextOut(8, 347 - tick.h, tick.label);
    dc.TextOut(612, 347 - tick.h, tick.label);
    app::DrawLine(dc, 36, y, 40, y, PenStyle::kSolid, 1, app::kPurple);
    app::DrawLine(dc, 610, y, 614, y, PenStyle::kSolid, 1, app::kPurple);
  }
  dc.TextOut(8, 348, analysis.min_label);
}

void PaintBar(platform::DeviceContext& dc, const ConjunctionAnalysis& analysis, int n,
              int guide_x) {
  if (n == analysis.tested_number) return;
  const int x = 8 * n + 40;
  const int y = analysis.bar_top[static_cast<std::size_t>(n)];
  app::DrawLine(dc, x, 355, x, y, PenStyle::kSolid, 3, app::kDarkBlue);
  if (analysis.guide[static_cast<std::size_t>(n)]) {
    app::DrawLine(dc, guide_x, y, x, y, PenStyle::kDot, 1, app::kMagenta);
  }
}

}  // namespace

ConjunctionWindow::ConjunctionWindow(app::Application& app, platform::Window& parent)
    : app::MainWindow(app, &parent, "Conjunction Analyzer") {
  state().screen_state = app::kConjunctionScreen;
  AddButton(resources::PeriodButton(1), "6 Months", 7, 395, 104, 40);
  AddButton(resources::PeriodButton(2), "3 Months", 111, 395, 104, 40);
  AddButton(resources::PeriodButton(3), "6 Weeks", 215, 395, 104, 40);
  AddButton(resources::PeriodButton(4), "3 Weeks", 319, 395, 104, 40);
  AddButton(resources::PeriodButton(5), "1 Weeks", 423, 395, 104, 40);
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 527, 395, 105, 40);
  state().period = 1;
  state().conjunction_click_x = kNoConjunctionClick;
  SetUpScreenFrame("menu3");
}

void ConjunctionWindow::OnLeftButtonDown(platform::Point client) {
  if (ConjunctionNumberAt(client.x, client.y)) {
    state().conjunction_click_x = client.x;
    app::InvalidateChartArea(*this);
  } else {
    state().conjunction_click_x = kNoConjunctionClick;
  }
}

void ConjunctionWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawPanel(dc, 1, 1, 637, 439, 3, app::kRed);
  app::DrawLine(dc, 38, 357, 630, 357, PenStyle::kSolid, 3, app::kDarkGreen);
  // The stored click is applied on every paint, so a period change keeps the clicked number.
  if (auto clicked = ConjunctionClickNumber(state().conjunction_click_x)) {
    state().tested_number = *clicked;
  }
  const int tested_number = state().tested_number;
  PaintNumberRows(dc, tested_number);
  app::DrawLine(dc, 40, 5, 40, 356, PenStyle::kSolid, 3, app::kDarkGreen);
  app::DrawLine(dc, 609, 5, 609, 356, PenStyle::kSolid, 3, app::kDarkGreen);

  const ConjunctionAnalysis analysis =
      AnalyzeConjunction(app().store(), tested_number, state().period);
  dc.SetTextColor(app::kDarkRed);
  if (!analysis.title.empty()) dc.TextOut(55, 3, analysis.title);
  PaintHeader(dc, analysis);
  PaintScale(dc, analysis);
  // From the middle outwards, so that a bar nearer an axis lies over the guides further in.
  for (int i = 35; i >= 1; --i) {
    PaintBar(dc, analysis, i, 44);
    PaintBar(dc, analysis, 71 - i, 605);
  }
}

}  // namespace analyses
