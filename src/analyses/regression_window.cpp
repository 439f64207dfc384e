#include "analyses/regression_window.h"

#include <array>
#include <string_view>

#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "model/recent_period.h"
#include "model/regression_analysis.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

// Paint uses one index for this table and for the analysis's periods, so both must keep the same
// order, and a further period would need a further colour.
constexpr std::array<platform::Color, 5> kPeriodColors = {app::kBlue, app::kDarkGreen, app::kGray,
                                                          app::kRed, app::kMagenta};

// Every text of this screen has a fixed character count, which may cut the text short.
void WriteText(platform::DeviceContext& dc, int x, int y, std::string_view text,
               std::size_t count) {
  // substr stops at the end of the text, so a text shorter than its count is written whole.
  dc.TextOut(x, y, text.substr(0, count));
}

void PaintCaptions(platform::DeviceContext& dc, bool in_draws) {
  dc.SetTextColor(app::kDarkRed);
  WriteText(dc, 230, 375, "Frequency and Regression Chart", 30);
  dc.SetTextColor(app::kDarkBlue);
  WriteText(dc, 10, 3, "Tested Time-Period", 18);
  WriteText(dc, 47, 375, model::PastEdgeText(in_draws), 16);
  WriteText(dc, 532, 375, "Present->", 9);
  WriteText(dc, 500, 3, "Tested Number:", 14);
}

void PaintDraws(platform::DeviceContext& dc, const model::RegressionAnalysis& analysis) {
  // A tick stands under each draw there is: a short history leaves the older columns bare.
  for (int i = analysis.first_record; i <= 182; ++i) {
    app::DrawLine(dc, 3 * i + 46, 368, 3 * i + 46, 371, PenStyle::kSolid, 2, app::kDarkBlue);
  }
  dc.SetTextColor(app::kYellow);
  WriteText(dc, 610, 3, analysis.tested_number_text, 2);
  for (int i = 1; i <= 182; ++i) {
    if (analysis.drawn_flag[static_cast<std::size_t>(i)] == 0) continue;
    app::DrawLine(dc, 3 * i + 46, 365, 3 * i + 46, 95, PenStyle::kSolid, 2, app::kPurple);
  }
}

void PaintPeriod(platform::DeviceContext& dc, const model::PeriodRegression& period,
                 const std::string& expected_text, platform::Color color) {
  const int y = period.row_y;
  dc.SetTextColor(color);
  WriteText(dc, 10, y, period.label, period.label.size());
  WriteText(dc, 130, y, "Reg.Factor=", 11);
  WriteText(dc, 205, y, period.factor_text, 7);
  WriteText(dc, 280, y, "Cor=", 4);
  WriteText(dc, 310, y, period.correlation_text, 8);
  WriteText(dc, 370, y, period.determination_text, 9);
  WriteText(dc, 470, y, "Freq=", 5);
  // "100.00%" loses its percent sign here, as the field holds six characters.
  WriteText(dc, 510, y, period.frequency_text, 6);
  WriteText(dc, 570, y, expected_text, 8);
  app::DrawLine(dc, period.line_from.x, period.line_from.y, period.line_to.x, period.line_to.y,
                PenStyle::kSolid, 3, color);
}

}  // namespace

RegressionWindow::RegressionWindow(app::Application& app, platform::Window& parent,
                                   const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddNumberButtons("Number DOWN", resources::kLeaveFirstLevelButton);
  state().period = 1;
  SetUpScreenFrame();
}

void RegressionWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  const bool in_draws = model::PeriodsInDraws(app().store().game());
  background().Paint(dc, in_draws ? "captions in draws" : "captions",
                     [in_draws](platform::DeviceContext& layer) {
                       app::DrawScreenPanel(layer);
                       PaintCaptions(layer, in_draws);
                     });
  const model::RegressionAnalysis analysis =
      model::AnalyzeRegression(app().store(), state().tested_number);
  PaintDraws(dc, analysis);
  if (app().store().total_draws() == 0) {
    dc.SetTextColor(app::kDarkRed);
    dc.TextOut(290, 220, "No Draws");
  }
  // Later periods' lines lie over earlier ones, and all of them over the draws.
  for (std::size_t p = 0; p < analysis.periods.size(); ++p) {
    PaintPeriod(dc, analysis.periods[p], analysis.expected_text, kPeriodColors[p]);
  }
}

std::optional<int> RegressionWindow::NumberAt(platform::Point client) const {
  // The chart is of the tested number alone: anywhere on it stands for that number.
  if (!app::kChartArea.Contains(client)) return std::nullopt;
  return state().tested_number;
}

}  // namespace analyses
