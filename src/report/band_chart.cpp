/*
 * Draws one bar a number as an SVG string. A first pass over the counts finds the extremes that
 * fix the scale, then the shapes are laid down back to front: band, scale, bars and last the
 * expected line, because SVG paints later shapes over earlier ones.
 */
#include "report/band_chart.h"

#include <algorithm>

#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace report {

std::string BandChart(const NumberCounts& counts, int pool, double expected,
                      const model::CountBand& band, bool from_zero, const std::string& label) {
  const auto band_low = static_cast<double>(band.low);
  const auto band_high = static_cast<double>(band.high);
  std::int64_t most = 0;
  // Numbers start at 1, so slot 0 must not seed the least count.
  std::int64_t least = counts[1];
  for (int n = 1; n <= pool; ++n) {
    most = std::max(most, counts[n]);
    least = std::min(least, counts[n]);
  }
  const double highest = std::max(static_cast<double>(most), band_high);
  // The added half keeps the scale from having no height when the counts and the band are all
  // zero.
  double top_value = highest * 1.08 + 0.5;
  double bottom_value = 0.0;
  if (!from_zero) {
    // The band's edges count as extremes too: a highest of 60 and a lowest of 40 give a scale from
    // 34 to 63.5.
    const double lowest = std::min(static_cast<double>(least), band_low);
    top_value = highest + (highest - lowest) * 0.15 + 0.5;
    bottom_value = std::max(0.0, lowest - (highest - lowest) * 0.3);
  }
  SvgCanvas svg(360, 170, label);
  const Plot plot{40, 8, 354, 150, bottom_value, top_value};
  svg.Rect(plot.left, plot.Y(band_high), plot.width(),
           plot.Y(std::max(band_low, bottom_value)) - plot.Y(band_high), "band");
  DrawScale(svg, plot, 4);
  const double slot = plot.width() / pool;
  for (int n = 1; n <= pool; ++n) {
    const auto count = static_cast<double>(counts[n]);
    const bool outside = !band.Holds(counts[n]);
    const double y = plot.Y(std::max(count, bottom_value));
    svg.Rect(plot.left + (n - 1) * slot + slot * 0.15, y, slot * 0.7, plot.bottom - y,
             outside ? "bar outside" : "bar");
    svg.Title(std::to_string(n) + ": " + Grouped(counts[n]));
  }
  svg.Line(plot.left, plot.Y(expected), plot.right, plot.Y(expected), "expected");
  DrawNumberLabels(svg, plot, slot, pool);
  svg.Text(plot.left + 2, plot.bottom + 20, "number", "start", "tick");
  return svg.Finish();
}

}  // namespace report
