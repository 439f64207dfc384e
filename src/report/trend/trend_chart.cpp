/*
 * Draws one bar per number, rising or falling from a zero line, with the slope turned into a
 * z-score so that bars compare directly with the 5 % lines. The scale is settled in a first pass
 * over the trends, because the plot needs its range before anything can be placed.
 */
#include "report/trend/trend_chart.h"

#include <algorithm>
#include <cmath>

#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace report {
namespace {

// The two-sided 5 % point of the standard normal law.
constexpr double kSignificantZ = 1.959963984540054;

// Over 182 draws a correlation of 0.15 gives 0.15·sqrt(181), about 2.02, just past the 5 % line.
// The floor at 0 keeps an empty history from taking the root of -1.
double ZOf(const NumberTrend& trend, int draws) {
  return trend.correlation * std::sqrt(std::max(0, draws - 1));
}

}  // namespace

std::string TrendChart(const TrendTest& test) {
  // Starting above the 5 % point keeps both dashed lines in view even when every slope is flat.
  double reach = kSignificantZ + 1.0;
  for (const NumberTrend& trend : test.trends)
    reach = std::max(reach, std::abs(ZOf(trend, test.draws)));
  reach *= 1.1;
  SvgCanvas svg(720, 190, "Each number's trend against the slopes of fair draws");
  const Plot plot{40, 8, 712, 160, -reach, reach};
  DrawScale(svg, plot, 4);
  const double slot = plot.width() / test.pool;
  const double zero = plot.Y(0.0);
  for (const NumberTrend& trend : test.trends) {
    const double y = plot.Y(ZOf(trend, test.draws));
    // A rectangle's height cannot be negative, so it starts at the smaller y, whichever side of
    // zero the bar is on.
    svg.Rect(plot.left + (trend.number - 1) * slot + slot * 0.15, std::min(y, zero), slot * 0.7,
             std::abs(zero - y), trend.p_value < kLevel ? "bar outside" : "bar");
    svg.Title(std::to_string(trend.number) + ": " + FigureText(1000.0 * trend.slope, 2) +
              " per 1,000 draws, " + PEqualsText(trend.p_value));
  }
  for (const double z : {-kSignificantZ, kSignificantZ}) {
    svg.Line(plot.left, plot.Y(z), plot.right, plot.Y(z), "expected");
  }
  svg.Line(plot.left, zero, plot.right, zero, "axis");
  DrawNumberLabels(svg, plot, slot, test.pool);
  svg.Text(plot.left, plot.bottom + 24,
           "slope in standard deviations of fair slopes; the dashed lines are crossed by chance "
           "5 % of the time",
           "start", "tick");
  return svg.Finish();
}

}  // namespace report
