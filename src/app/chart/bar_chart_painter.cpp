#include "app/chart/bar_chart_painter.h"

#include <string>

#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "platform/text/number_to_width.h"

namespace app {
namespace {

using platform::PenStyle;

constexpr int kNumbers = 70;
constexpr int kAxisY = 357;
constexpr int kAxisTop = 5;
constexpr int kAxisBottom = 356;
constexpr int kUpperDigitY = 363;
constexpr int kLowerDigitY = 376;

}  // namespace

void BarChartPainter::PaintChrome(platform::Color digit_color, int highlighted) {
  DrawScreenPanel(dc_);
  PaintNumberAxis(digit_color, highlighted);
  PaintVerticalAxes();
}

void BarChartPainter::PaintNumberAxis(platform::Color digit_color, int highlighted) {
  DrawLine(dc_, layout_.number_axis_left, kAxisY, layout_.number_axis_right, kAxisY,
           PenStyle::kSolid, 3, kDarkGreen);
  for (int n = 1; n <= kNumbers; ++n) {
    dc_.SetTextColor(n == highlighted ? kYellow : digit_color);
    const std::string digits = platform::NumberToWidth(n, 2);
    const int x = BarX(n) - 4;
    dc_.TextOut(x, kUpperDigitY, digits.substr(0, 1));
    dc_.TextOut(x, kLowerDigitY, digits.substr(1, 1));
  }
}

void BarChartPainter::PaintVerticalAxes() {
  for (const int x : {layout_.left_axis_x, layout_.right_axis_x}) {
    if (x != 0) DrawLine(dc_, x, kAxisTop, x, kAxisBottom, PenStyle::kSolid, 3, kDarkGreen);
  }
}

void BarChartPainter::PaintBars(const model::ChartBars& bars, int skipped) {
  if (layout_.right_guide_x == 0) {
    // Every guide comes from the left: from the right, each bar then lies over the guides of
    // the bars to its right.
    for (int n = kNumbers; n >= 1; --n) {
      if (n != skipped) PaintBar(bars, n, layout_.left_guide_x);
    }
    return;
  }
  // From the middle outwards, so that a bar nearer an axis lies over the guides further in.
  for (int i = kNumbers / 2; i >= 1; --i) {
    if (i != skipped) PaintBar(bars, i, layout_.left_guide_x);
    if (kNumbers + 1 - i != skipped) PaintBar(bars, kNumbers + 1 - i, layout_.right_guide_x);
  }
}

void BarChartPainter::PaintBar(const model::ChartBars& bars, int number, int guide_x) {
  const auto n = static_cast<std::size_t>(number);
  const int x = BarX(number);
  const int height = bars.height[n];
  const int top = height == 0 ? kChartBaseline + 1 : kChartBaseline - height;
  DrawLine(dc_, x, kChartBaseline, x, top, PenStyle::kSolid, 3, layout_.bar_color);
  if (bars.guide[n]) {
    const int y = top - layout_.guide_rise;
    DrawLine(dc_, guide_x, y, x, y, PenStyle::kDot, 1, kMagenta);
  }
}

}  // namespace app
