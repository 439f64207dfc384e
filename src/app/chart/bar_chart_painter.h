#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/chart_bars.h"
#include "model/number_axis.h"
#include "platform/gfx/color.h"
#include "platform/gfx/device_context.h"

namespace app {

// Where a bar chart over the numbers 1..pool stands on its screen. The bars rise from the
// baseline y 355, spread along the number axis as model::NumberAxisOf places them (8 pixels apart
// for the built-in 70); the number axis lies just below it, between the vertical axes.
struct BarChartLayout {
  int first_bar_x = 0;       // the built-in game's bar of number 1; digits stand 4 pixels left
  int number_axis_left = 0;  // the number axis runs from here to number_axis_right at y 357
  int number_axis_right = 0;
  int left_axis_x = 0;   // a vertical axis
  int right_axis_x = 0;  // a second vertical axis; 0 for none
  // Guides of the numbers of the axis's left half (1..35 of 70) start at left_guide_x; those of
  // the right half at right_guide_x, or, when it is 0, at left_guide_x as well.
  int left_guide_x = 0;
  int right_guide_x = 0;
  int guide_rise = 0;  // a guide stands this many pixels above its bar's top
  platform::Color bar_color;
};

inline constexpr int kChartBaseline = 355;

// The key of a kept background drawn for a pool: its axis depends on the pool, so another game's
// picture is never taken for the built-in one's.
inline std::string ChromeKey(std::string_view base, int pool) {
  return std::string(base) + "/" + std::to_string(pool);
}

// Where the bar-chart screens write their texts and scale ticks, with room to spare: the two
// margins beside the vertical axes and the rows above the chart.
inline constexpr std::array<platform::Rect, 3> kChartTextAreas{
    {{0, 0, 64, 380}, {600, 0, 640, 380}, {0, 0, 640, 25}}};

// What the bar-chart screens share, painted the same way on each: the number axis, the vertical
// axes and the bars with their guides.
class BarChartPainter {
 public:
  BarChartPainter(platform::DeviceContext& dc, const BarChartLayout& layout, int pool)
      : dc_(dc), layout_(layout), axis_(model::NumberAxisOf(pool, layout.first_bar_x)) {}

  int BarX(int number) const { return axis_.X(number); }
  const model::NumberAxis& axis() const { return axis_; }

  // The screen's panel, the number axis with each labelled number's two digits one above the
  // other under it, in `digit_color` and the `highlighted` number (0 for none) in yellow, and the
  // vertical axes.
  void PaintChrome(platform::Color digit_color, int highlighted = 0);
  // Every bar but the `skipped` number's (0 for none). A bar of no height is a one-pixel stub
  // below the baseline. Bars are painted so that each lies over the guides that cross it.
  void PaintBars(const model::ChartBars& bars, int skipped = 0);
  // The bars of the `marked` numbers once more, in `color`, over what is there.
  void PaintMarkedBars(const model::ChartBars& bars, const data::ByNumber<bool>& marked,
                       platform::Color color);
  // Where the bars `before` left pixels that painting `after` (with the same `skipped`) does not
  // paint over: each bar's part above its new top, and every guide. The bars of `after` cover
  // the rest, whatever lies beneath them.
  std::vector<platform::Rect> Uncovered(const model::ChartBars& before,
                                        const model::ChartBars& after, int skipped = 0) const;

 private:
  void PaintNumberAxis(platform::Color digit_color, int highlighted);
  void PaintVerticalAxes();
  void PaintBar(const model::ChartBars& bars, int number, int guide_x);
  int GuideX(int number) const;

  platform::DeviceContext& dc_;
  const BarChartLayout& layout_;
  model::NumberAxis axis_;
};

}  // namespace app
