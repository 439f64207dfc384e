/*
 * Draws a histogram of how often pairs came up together, with the binomial law laid over it. The
 * pairs are first tallied by their count, then one pass finds the height of the scale and a second
 * draws bars and collects the curve, and the marker for the best pair goes on last.
 */
#include "report/pairs/pair_chart.h"

#include <algorithm>
#include <map>

#include "pages/chart_plot.h"

namespace report {

std::string PairChart(const PairTest& test, int draws) {
  std::map<int, int> pairs_with;  // count -> pairs drawn together that often
  const int pool = test.game.pool;
  const int pairs = test.game.Pairs();
  const double share = test.game.PairShare();
  // Taking b above a visits each pair once: a pool of 70 gives 70 * 69 / 2 = 2,415 pairs.
  for (int a = 1; a < pool; ++a) {
    for (int b = a + 1; b <= pool; ++b) ++pairs_with[test.Together(a, b)];
  }
  const int first = pairs_with.begin()->first;
  // Including test.max keeps the marked pair within the horizontal scale.
  const int last = std::max(test.max, pairs_with.rbegin()->first);
  // Starting from 1 keeps the scale's height above zero.
  double most = 1.0;
  for (int k = first; k <= last; ++k) {
    // Reading a count no pair has adds it to the map as 0, so gaps draw as empty bars. The law is
    // included so that its curve fits too.
    most = std::max(
        {most, static_cast<double>(pairs_with[k]), pairs * PairCountChance(draws, k, share)});
  }
  SvgCanvas svg(720, 170, "Pairs by the draws that hold both, against the binomial law");
  const Plot plot{56, 8, 712, 140, 0.0, most * 1.1};
  DrawScale(svg, plot, 4);
  const int bins = last - first + 1;
  const double slot = plot.width() / bins;
  std::string curve;
  // Never below 1, since a step under 1 would be cut to 0 and the remainder below would divide by
  // it.
  const int label_every = std::max(1, static_cast<int>(TickStep(bins, 10)));
  for (int k = first; k <= last; ++k) {
    // Bars fill the middle 80 % of a slot: in a slot 16 wide, the bar starts 1.6 in and is 12.8
    // wide, with the law's point at its centre, 8.
    const double x = plot.left + (k - first) * slot;
    const double y = plot.Y(pairs_with[k]);
    svg.Rect(x + slot * 0.1, y, slot * 0.8, plot.bottom - y, k == test.max ? "bar outside" : "bar");
    svg.Title(std::to_string(pairs_with[k]) + " pairs drawn together " + std::to_string(k) +
              " times");
    curve += Coordinate(x + slot / 2) + "," +
             Coordinate(plot.Y(pairs * PairCountChance(draws, k, share))) + " ";
    if (k % label_every == 0) {
      svg.Text(x + slot / 2, plot.bottom + 12, std::to_string(k), "middle", "tick");
    }
  }
  // Drawn after the bars so that it lies on top of them.
  svg.Polyline(curve, "law");
  // The best pair is one bar among thousands and too low to see, so a marker names it.
  const double best_x = plot.left + (test.max - first + 0.5) * slot;
  svg.Line(best_x, plot.bottom - 4, best_x, plot.bottom - 34, "marker");
  // Near the right edge the label ends at the marker instead of being centred on it, so that it
  // stays inside the picture.
  svg.Text(best_x, plot.bottom - 38,
           std::to_string(test.max_pair[0]) + " & " + std::to_string(test.max_pair[1]) + ": " +
               std::to_string(test.max),
           best_x > plot.right - 60 ? "end" : "middle", "note");
  svg.Text(plot.left, plot.bottom + 26, "draws holding both numbers of a pair", "start", "tick");
  return svg.Finish();
}

}  // namespace report
