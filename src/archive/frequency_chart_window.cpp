#include "archive/frequency_chart_window.h"

#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/draw/number_to_width.h"
#include "archive/date_selection.h"
#include "archive/frequency_chart_analysis.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using platform::PenStyle;

void PaintNumberAxis(platform::DeviceContext& dc) {
  app::DrawLine(dc, 48, 357, 630, 357, PenStyle::kSolid, 3, app::kDarkGreen);
  dc.SetTextColor(app::kYellow);
  for (int n = 1; n <= 70; ++n) {
    const std::string digits = app::NumberToWidth(n, 2);
    dc.TextOut(8 * n + 50, 363, digits.substr(0, 1));
    dc.TextOut(8 * n + 50, 376, digits.substr(1, 1));
  }
}

void PaintTexts(platform::DeviceContext& dc, const std::string& count_text) {
  dc.SetTextColor(app::kDarkBlue);
  dc.TextOut(60, 5, "Number of Times Numbers Drawn");
  dc.TextOut(5, 395, "From:");
  dc.TextOut(22, 415, "To:");
  dc.SetTextColor(app::kBlue);
  dc.TextOut(51, 395, "Sunday November 5, 1995");
  dc.TextOut(51, 415, count_text);
}

void PaintCountAxis(platform::DeviceContext& dc, const FrequencyChartAnalysis& chart) {
  dc.SetTextColor(app::kPurple);
  for (const ChartTick& tick : chart.ticks) {
    const int y = kChartBaseline - tick.height;
    if (tick.labelled) dc.TextOut(3, 347 - tick.height, tick.label);
    app::DrawLine(dc, tick.labelled ? 45 : 47, y, 49, y, PenStyle::kSolid, 1, app::kPurple);
  }
  dc.TextOut(3, kChartBaseline, chart.min_label);
}

// From the right, so that each bar lies over the guides of the bars to its right.
void PaintBars(platform::DeviceContext& dc, const FrequencyChartAnalysis& chart) {
  for (int n = 70; n >= 1; --n) {
    const auto i = static_cast<std::size_t>(n);
    const int x = BarX(n);
    app::DrawLine(dc, x, kChartBaseline, x, chart.bar_top[i], PenStyle::kSolid, 3, app::kPurple);
    if (chart.guide[i]) {
      app::DrawLine(dc, 51, chart.bar_top[i], x, chart.bar_top[i], PenStyle::kDot, 1,
                    app::kMagenta);
    }
  }
}

}  // namespace

FrequencyChartWindow::FrequencyChartWindow(app::Application& app, platform::Window& parent)
    : app::MainWindow(app, &parent, "Frequency Chart") {
  state().screen_state = app::kFrequencyChartScreen;
  AddButton(resources::kLeaveSecondLevelButton, "Exit", 403, 396, 230, 40);
  SetUpScreenFrame("menu_1");
}

void FrequencyChartWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawPanel(dc, 1, 1, 637, 439, 3, app::kRed);
  PaintNumberAxis(dc);
  PaintTexts(dc, state().selection.selected_count_text);
  app::DrawLine(dc, 50, 5, 50, 356, PenStyle::kSolid, 3, app::kDarkGreen);

  const FrequencyChartAnalysis chart =
      AnalyzeFrequencyChart(app().store(), state().selection.selected_draw);
  PaintCountAxis(dc, chart);
  PaintBars(dc, chart);
}

}  // namespace archive
