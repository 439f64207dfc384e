#include "analyses/overdue_window.h"

#include <string>

#include "analyses/overdue_analysis.h"
#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "app/draw/number_to_width.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

constexpr int kPixelsPerRating = 33;

void PaintNumberAxis(platform::DeviceContext& dc) {
  app::DrawLine(dc, 38, 357, 610, 357, PenStyle::kSolid, 3, app::kDarkGreen);
  dc.SetTextColor(app::kYellow);
  for (int n = 1; n <= 70; ++n) {
    const std::string digits = app::NumberToWidth(n, 2);
    dc.TextOut(8 * n + 36, 363, digits.substr(0, 1));
    dc.TextOut(8 * n + 36, 376, digits.substr(1, 1));
  }
}

void PaintRatingScale(platform::DeviceContext& dc) {
  dc.SetTextColor(app::kDarkBlue);
  for (int k = 0; k <= 10; ++k) {
    const int h = kPixelsPerRating * k;
    const std::string label = app::NumberToWidth(k, 2);
    dc.TextOut(17, 347 - h, label);
    dc.TextOut(614, 347 - h, label);
    if (k == 0) continue;
    app::DrawLine(dc, 36, 355 - h, 39, 355 - h, PenStyle::kSolid, 1, app::kBlue);
    app::DrawLine(dc, 609, 355 - h, 612, 355 - h, PenStyle::kSolid, 1, app::kBlue);
  }
}

void PaintBar(platform::DeviceContext& dc, const OverdueAnalysis& analysis, int n, int guide_x) {
  const int x = 8 * n + 40;
  const int h = analysis.heights[static_cast<std::size_t>(n)];
  const int y = h == 0 ? 356 : 355 - h;
  app::DrawLine(dc, x, 355, x, y, PenStyle::kSolid, 3, app::kDarkRed);
  if (h > 0) app::DrawLine(dc, guide_x, y - 1, x, y - 1, PenStyle::kDot, 1, app::kMagenta);
}

}  // namespace

OverdueWindow::OverdueWindow(app::Application& app, platform::Window& parent)
    : app::MainWindow(app, &parent, "'OVERDUE' Chart") {
  state().screen_state = app::kOverdueScreen;
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 7, 395, 625, 40);
  state().period = 1;
  SetUpScreenFrame("menu4");
}

void OverdueWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawPanel(dc, 1, 1, 637, 439, 3, app::kRed);
  PaintNumberAxis(dc);
  app::DrawLine(dc, 40, 5, 40, 356, PenStyle::kSolid, 3, app::kDarkGreen);
  app::DrawLine(dc, 608, 5, 608, 356, PenStyle::kSolid, 3, app::kDarkGreen);
  const OverdueAnalysis analysis = AnalyzeOverdue(app().store());
  PaintRatingScale(dc);
  // From the middle outwards, so that a bar nearer an axis lies over the guides further in.
  for (int i = 35; i >= 1; --i) {
    PaintBar(dc, analysis, i, 45);
    PaintBar(dc, analysis, 71 - i, 605);
  }
}

}  // namespace analyses
