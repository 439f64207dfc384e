#include "app/chart/bar_chart_painter.h"

#include <algorithm>
#include <string>

#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "platform/text/number_to_width.h"

namespace app {
namespace {

using platform::PenStyle;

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
  for (int n = 1; n <= axis_.pool; ++n) {
    if (!axis_.Labelled(n, highlighted)) continue;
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
    for (int n = axis_.pool; n >= 1; --n) {
      if (n != skipped) PaintBar(bars, n, layout_.left_guide_x);
    }
    return;
  }
  // From the middle outwards, so that a bar nearer an axis lies over the guides further in; the
  // middle number of an odd pool belongs to the right half and comes first.
  const int pool = axis_.pool;
  if (pool % 2 == 1 && pool / 2 + 1 != skipped) {
    PaintBar(bars, pool / 2 + 1, layout_.right_guide_x);
  }
  for (int i = pool / 2; i >= 1; --i) {
    if (i != skipped) PaintBar(bars, i, layout_.left_guide_x);
    if (pool + 1 - i != skipped) PaintBar(bars, pool + 1 - i, layout_.right_guide_x);
  }
}

void BarChartPainter::PaintMarkedBars(const model::ChartBars& bars,
                                      const data::ByNumber<bool>& marked, platform::Color color) {
  for (int n = 1; n <= axis_.pool; ++n) {
    if (!marked[static_cast<std::size_t>(n)]) continue;
    const int height = bars.height[static_cast<std::size_t>(n)];
    const int top = height == 0 ? kChartBaseline + 1 : kChartBaseline - height;
    DrawLine(dc_, BarX(n), kChartBaseline, BarX(n), top, PenStyle::kSolid, 3, color);
  }
}

int BarChartPainter::GuideX(int number) const {
  return layout_.right_guide_x != 0 && number > axis_.pool / 2 ? layout_.right_guide_x
                                                               : layout_.left_guide_x;
}

std::vector<platform::Rect> BarChartPainter::Uncovered(const model::ChartBars& before,
                                                       const model::ChartBars& after,
                                                       int skipped) const {
  // The top row a bar's width-3 stroke reaches: a bar of no height is a stub one pixel either
  // side of the baseline.
  const auto reach = [](int height) { return kChartBaseline - std::max(height, 1); };
  std::vector<platform::Rect> rects;
  for (int number = 1; number <= axis_.pool; ++number) {
    if (number == skipped) continue;
    const auto n = static_cast<std::size_t>(number);
    const int x = BarX(number);
    const int old_top = reach(before.height[n]);
    const int new_top = reach(after.height[n]);
    // A pixel either side to spare: restoring the background where a bar is drawn again is
    // harmless.
    if (old_top < new_top) rects.push_back(platform::Rect{x - 2, old_top - 1, x + 3, new_top});
    if (before.guide[n]) {
      const int top =
          before.height[n] == 0 ? kChartBaseline + 1 : kChartBaseline - before.height[n];
      const int y = top - layout_.guide_rise;
      const int guide_x = GuideX(number);
      rects.push_back(
          platform::Rect{std::min(guide_x, x) - 1, y - 1, std::max(guide_x, x) + 2, y + 2});
    }
  }
  return rects;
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
