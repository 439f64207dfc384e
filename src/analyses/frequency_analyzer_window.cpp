#include "analyses/frequency_analyzer_window.h"

#include "analyses/frequency_analysis.h"
#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/draw/number_to_width.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

void PaintNumberAxis(platform::DeviceContext& dc) {
  app::DrawLine(dc, 38, 357, 610, 357, PenStyle::kSolid, 3, app::kDarkGreen);
  dc.SetTextColor(app::kYellow);
  for (int n = 1; n <= 70; ++n) {
    std::string digits = app::NumberToWidth(n, 2);
    dc.TextOut(8 * n + 36, 363, digits.substr(0, 1));
    dc.TextOut(8 * n + 36, 376, digits.substr(1, 1));
  }
}

void PaintScale(platform::DeviceContext& dc, const FrequencyAnalysis& analysis) {
  dc.SetTextColor(app::kDarkBlue);
  for (const ScaleTick& tick : analysis.ticks) {
    const int y = 355 - tick.h;
    if (tick.labelled) {
      dc.TextOut(8, 347 - tick.h, tick.label);
      dc.TextOut(612, 347 - tick.h, tick.label);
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

void PaintBar(platform::DeviceContext& dc, const FrequencyAnalysis& analysis, int n, int guide_x) {
  const int x = 8 * n + 40;
  const int y = analysis.bar_top[static_cast<std::size_t>(n)];
  app::DrawLine(dc, x, 355, x, y, PenStyle::kSolid, 3, app::kPurple);
  if (analysis.guide[static_cast<std::size_t>(n)]) {
    app::DrawLine(dc, guide_x, y, x, y, PenStyle::kDot, 1, app::kMagenta);
  }
}

}  // namespace

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(app::Application& app, platform::Window& parent)
    : app::MainWindow(app, &parent, "Frequency Analyzer") {
  state().screen_state = app::kFrequencyAnalyzerScreen;
  AddButton(resources::PeriodButton(1), "6 Months", 7, 395, 104, 40);
  AddButton(resources::PeriodButton(2), "3 Months", 111, 395, 104, 40);
  AddButton(resources::PeriodButton(3), "6 Weeks", 215, 395, 104, 40);
  AddButton(resources::PeriodButton(4), "3 Weeks", 319, 395, 104, 40);
  AddButton(resources::PeriodButton(5), "1 Week", 423, 395, 104, 40);
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 527, 395, 105, 40);
  state().period = 1;
  SetUpScreenFrame("menu1");
}

void FrequencyAnalyzerWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawPanel(dc, 1, 1, 637, 439, 3, app::kRed);
  PaintNumberAxis(dc);
  app::DrawLine(dc, 40, 5, 40, 356, PenStyle::kSolid, 3, app::kDarkGreen);
  app::DrawLine(dc, 608, 5, 608, 356, PenStyle::kSolid, 3, app::kDarkGreen);

  const FrequencyAnalysis analysis = AnalyzeFrequency(app().store(), state().period);
  dc.SetTextColor(app::kDarkRed);
  if (!analysis.title.empty()) dc.TextOut(425, 5, analysis.title);

  PaintScale(dc, analysis);
  // From the middle outwards, so that a bar nearer a scale lies over the guides further in.
  for (int i = 35; i >= 1; --i) {
    PaintBar(dc, analysis, i, 41);
    PaintBar(dc, analysis, 71 - i, 605);
  }
}

}  // namespace analyses
