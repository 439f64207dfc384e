/*
 * Draws the value scale and the number labels of a bar chart onto an SvgCanvas. TickStep picks the
 * spacing, Plot::Y places each value, and TickText chooses decimals to suit the step.
 */
#include "pages/chart_plot.h"

#include <cmath>
#include <string>

#include "pages/chance_words.h"

namespace report {
namespace {

std::string TickText(double value, double step) {
  return step >= 1.0 ? FigureText(std::round(value), 0) : Fixed(value, step >= 0.1 ? 1 : 2);
}

}  // namespace

// For a range of 44 and 5 ticks, raw is 8.8 and power 1; 1, 2 and 5 all fall short, so the step is
// 10. An empty range gives 1, as its logarithm would not be finite.
double TickStep(double range, int ticks) {
  if (!(range > 0.0)) return 1.0;
  const double raw = range / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double multiple : {1.0, 2.0, 5.0}) {
    if (multiple * power >= raw) return multiple * power;
  }
  return 10.0 * power;
}

void DrawScale(SvgCanvas& svg, const Plot& plot, int ticks) {
  const double step = TickStep(plot.high - plot.low, ticks);
  // The tiny allowance keeps a top tick that repeated addition has pushed just past high.
  for (double value = std::ceil(plot.low / step) * step; value <= plot.high + step * 1e-9;
       value += step) {
    const double y = plot.Y(value);
    svg.Line(plot.left, y, plot.right, y, "grid");
    svg.Text(plot.left - 3, y + 3, TickText(value, step), "end", "tick");
  }
  svg.Line(plot.left, plot.bottom, plot.right, plot.bottom, "axis");
}

void DrawNumberLabels(SvgCanvas& svg, const Plot& plot, double slot, int pool) {
  // 1, then every tenth number, then the pool's last when it is no tenth.
  const auto label = [&](int n) {
    svg.Text(plot.left + (n - 0.5) * slot, plot.bottom + 11, std::to_string(n), "middle", "tick");
  };
  label(1);
  for (int n = 10; n <= pool; n += 10) label(n);
  if (pool % 10 > 5) label(pool);
}

}  // namespace report
