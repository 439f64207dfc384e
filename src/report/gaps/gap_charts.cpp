/*
 * Draws the two SVG charts of the gap section from a finished GapTest. Each first finds its
 * largest value to set the scale, then adds bars, and last the law or the chance lines, since SVG
 * paints later shapes over earlier ones.
 */
#include "report/gaps/gap_charts.h"

#include <algorithm>
#include <utility>

#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace report {

std::string GapChart(const GapTest& test) {
  // Starting at 1 keeps the scale from having no height when there are no gaps.
  double most = 1.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    most = std::max({most, static_cast<double>(test.observed[index]), test.expected[index]});
  }
  SvgCanvas svg(720, 170, "Gaps between a number's draws against the law of fair draws");
  // The 8 % on top leaves room above the tallest bar or point: 100 gaps give a scale to 108.
  const Plot plot{56, 8, 712, 140, 0.0, most * 1.08};
  DrawScale(svg, plot, 5);
  const double slot = plot.width() / GapTest::kBins;
  std::string curve;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    const double x = plot.left + bin * slot;
    const double y = plot.Y(static_cast<double>(test.observed[index]));
    svg.Rect(x + slot * 0.12, y, slot * 0.76, plot.bottom - y, "bar");
    svg.Title(Grouped(test.observed[index]) + " gaps, " + FigureText(test.expected[index], 1) +
              " expected");
    // The points sit at the middle of each bar and are drawn only after the loop, so that no later
    // bar covers the curve.
    curve += Coordinate(x + slot / 2) + "," + Coordinate(plot.Y(test.expected[index])) + " ";
    svg.Text(x + slot / 2, plot.bottom + 12,
             bin == GapTest::kBins - 1 ? std::to_string(bin) + "+" : std::to_string(bin), "middle",
             "tick");
  }
  svg.Polyline(curve, "law");
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    svg.Circle(plot.left + (bin + 0.5) * slot, plot.Y(test.expected[static_cast<std::size_t>(bin)]),
               2.5, "law-point");
  }
  svg.Text(plot.left, plot.bottom + 26, "draws skipped between two draws of a number", "start",
           "tick");
  return svg.Finish();
}

std::string DroughtChart(const GapTest& test) {
  int longest = 1;
  for (const Drought& drought : test.droughts) longest = std::max(longest, drought.draws);
  // The drought lengths whose chance first falls below 5 % and 1 %.
  int five = 0;
  while (DroughtChance(five, test.game.Share()) >= 0.05) ++five;
  // The chance falls with each further draw, so the search can go on from the 5 % length. For a
  // share of 0.1 it is 0.9 to the power of the length: 29 draws give 4.7 % and 44 give 0.97 %, so
  // the lines stand at 29 and 44.
  int one = five;
  while (DroughtChance(one, test.game.Share()) >= 0.01) ++one;
  SvgCanvas svg(720, 200, "Each number's current drought");
  // The right margin holds the labels of the two chance lines, clear of the bars.
  const Plot plot{40, 10, 636, 170, 0.0, std::max(longest, one) * 1.1 + 0.5};
  DrawScale(svg, plot, 4);
  const double slot = plot.width() / test.game.pool;
  for (const Drought& drought : test.droughts) {
    const double y = plot.Y(drought.draws);
    // Placed by the number, not by its order in the list. A bar is marked exactly when it reaches
    // the 5 % line, as both use DroughtChance with the same share.
    svg.Rect(plot.left + (drought.number - 1) * slot + slot * 0.15, y, slot * 0.7, plot.bottom - y,
             drought.chance < 0.05 ? "bar outside" : "bar");
    svg.Title(std::to_string(drought.number) + ": " + DrawsText(drought.draws) + ", chance " +
              ChanceText(drought.chance));
  }
  for (const auto& [length, chance] : {std::pair{five, "5 %"}, std::pair{one, "1 %"}}) {
    svg.Line(plot.left, plot.Y(length), plot.right, plot.Y(length), "expected");
    svg.Text(plot.right + 4, plot.Y(length) - 2, std::string("chance ") + chance, "start", "note");
    svg.Text(plot.right + 4, plot.Y(length) + 9, DrawsText(length), "start", "note");
  }
  DrawNumberLabels(svg, plot, slot, test.game.pool);
  return svg.Finish();
}

}  // namespace report
