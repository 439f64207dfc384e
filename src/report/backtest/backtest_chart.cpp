/*
 * Draws the backtest as an SVG: a bar and an interval for each rating, then one line across for
 * random picks. The scale is settled first from the largest value, since the drawing steps place
 * their points through the same plot.
 */
#include "report/backtest/backtest_chart.h"

#include <algorithm>

#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace report {

std::string BacktestChart(const std::vector<BacktestResult>& results) {
  // Starting at 0.5 keeps the scale from having no height when there are no results or no hits.
  double top = 0.5;
  for (const BacktestResult& result : results) {
    top = std::max({top, result.high, result.expected_hits});
  }
  SvgCanvas svg(420, 200, "Mean hits of each rating against random picks");
  const Plot plot{44, 10, 412, 178, 0.0, top * 1.15};
  DrawScale(svg, plot, 5);
  // At least one slot, so that empty results do not divide by zero.
  const double slot = plot.width() / static_cast<double>(std::max<std::size_t>(results.size(), 1));
  for (std::size_t i = 0; i < results.size(); ++i) {
    const BacktestResult& result = results[i];
    const double x = plot.left + static_cast<double>(i) * slot;
    const double centre = x + slot / 2;
    const double y = plot.Y(result.mean_hits);
    svg.Rect(x + slot * 0.25, y, slot * 0.5, plot.bottom - y, "bar");
    svg.Title(Fixed(result.mean_hits, 3) + " hits a draw, 95 % interval " + Fixed(result.low, 3) +
              " to " + Fixed(result.high, 3));
    svg.Line(centre, plot.Y(result.low), centre, plot.Y(result.high), "interval");
    svg.Line(centre - 8, plot.Y(result.low), centre + 8, plot.Y(result.low), "interval");
    svg.Line(centre - 8, plot.Y(result.high), centre + 8, plot.Y(result.high), "interval");
    svg.Text(centre, plot.bottom + 13, std::string(RatingName(result.rating)), "middle", "label");
  }
  // The first result's figure serves for the whole line: the ratings share one game and one count
  // of picks.
  if (!results.empty()) {
    const double y = plot.Y(results.front().expected_hits);
    svg.Line(plot.left, y, plot.right, y, "random");
    svg.Title("random picks: " + Fixed(results.front().expected_hits, 3) + " hits a draw");
  }
  return svg.Finish();
}

}  // namespace report
