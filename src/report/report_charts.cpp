/*
 * Turns the finished tests into SVG pictures, returned as strings. Each chart first finds its
 * largest value, builds a Plot that maps values to heights, and then draws the scale, the bars and
 * the reference lines or curves on a canvas of its own. Plot, TickStep and DrawScale are shared,
 * so a change to them alters every chart here. Nothing is kept between calls.
 */
#include "report/report_charts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "report/chance_words.h"
#include "report/svg_canvas.h"

namespace report {
namespace {

// The plot area inside a chart of `width` by `height` units.
struct Plot {
  // The edges are in the canvas's units, where y grows downwards, so bottom is the larger number.
  double left;
  double top;
  double right;
  double bottom;
  double low;   // value at the bottom
  double high;  // value at the top

  // With bottom 150, top 8 and a scale from 0 to 100, the value 50 lands at 150 - 0.5 * 142 = 79.
  // The value is not clamped, so callers keep it inside the scale, and high must differ from low.
  double Y(double value) const { return bottom - (value - low) / (high - low) * (bottom - top); }
  double width() const { return right - left; }
};

// A round step for about `ticks` ticks over `range`: 1, 2 or 5 times a power of ten.
double TickStep(double range, int ticks) {
  // Written as a negation so that a NaN range also ends here, before the logarithm.
  if (!(range > 0.0)) return 1.0;
  const double raw = range / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // Takes the first round step not below the raw one, so there may be fewer ticks than asked for.
  // A range of 130 with 4 ticks gives 32.5, hence 50; a range of 230 gives 57.5, which passes 50
  // and falls through to 100.
  for (double multiple : {1.0, 2.0, 5.0}) {
    if (multiple * power >= raw) return multiple * power;
  }
  return 10.0 * power;
}

std::string TickText(double value, double step) {
  // The decimals follow the step, so that neighbouring labels differ: none from 1 up, one from 0.1
  // up, otherwise two.
  return step >= 1.0 ? Grouped(std::llround(value)) : Fixed(value, step >= 0.1 ? 1 : 2);
}

// Horizontal grid lines and their labels at the left.
void DrawScale(SvgCanvas& svg, const Plot& plot, int ticks) {
  const double step = TickStep(plot.high - plot.low, ticks);
  // Starts at the first multiple of the step inside the plot: from 130 with a step of 50, at 150.
  // The small slack keeps the top line when repeated addition has drifted just past it.
  for (double value = std::ceil(plot.low / step) * step; value <= plot.high + step * 1e-9;
       value += step) {
    const double y = plot.Y(value);
    svg.Line(plot.left, y, plot.right, y, "grid");
    svg.Text(plot.left - 3, y + 3, TickText(value, step), "end", "tick");
  }
  svg.Line(plot.left, plot.bottom, plot.right, plot.bottom, "axis");
}

// Labels of numbers 1, 10, 20, ... 70 under their bars.
void DrawNumberLabels(SvgCanvas& svg, const Plot& plot, double slot) {
  for (int n : {1, 10, 20, 30, 40, 50, 60, 70}) {
    // Number n fills the slot from n - 1 to n, so its middle is at n - 0.5.
    svg.Text(plot.left + (n - 0.5) * slot, plot.bottom + 11, std::to_string(n), "middle", "tick");
  }
}

}  // namespace

std::string BandChart(const NumberCounts& counts, double expected, double band_low,
                      double band_high, bool from_zero, const std::string& label) {
  std::int64_t most = 0;
  // Starts from a real count, as 0 would always win the minimum. Counts are indexed by the number
  // itself, from 1.
  std::int64_t least = counts[1];
  for (int n = 1; n <= kNumbers; ++n) {
    most = std::max(most, counts[n]);
    least = std::min(least, counts[n]);
  }
  const double highest = std::max(static_cast<double>(most), band_high);
  // The added half keeps the scale from being empty when every count and the band are 0.
  double top_value = highest * 1.08 + 0.5;
  double bottom_value = 0.0;
  if (!from_zero) {
    const double lowest = std::min(static_cast<double>(least), band_low);
    // Leaves room in proportion to the spread: a highest of 240 and a lowest of 180 give a scale
    // from 162 to 249.5. The band takes part in both ends, so it is visible even when the counts
    // lie close together.
    top_value = highest + (highest - lowest) * 0.15 + 0.5;
    bottom_value = std::max(0.0, lowest - (highest - lowest) * 0.3);
  }
  SvgCanvas svg(360, 170, label);
  const Plot plot{40, 8, 354, 150, bottom_value, top_value};
  // Drawn before the bars so that they lie over it. Its lower edge is held at the bottom of the
  // scale, which keeps the rectangle inside the plot.
  svg.Rect(plot.left, plot.Y(band_high), plot.width(),
           plot.Y(std::max(band_low, bottom_value)) - plot.Y(band_high), "band");
  DrawScale(svg, plot, 4);
  const double slot = plot.width() / kNumbers;
  for (int n = 1; n <= kNumbers; ++n) {
    const auto count = static_cast<double>(counts[n]);
    // The edges belong to the band: a count equal to band_low or band_high is not marked.
    const bool outside = count < band_low || count > band_high;
    const double y = plot.Y(std::max(count, bottom_value));
    svg.Rect(plot.left + (n - 1) * slot + slot * 0.15, y, slot * 0.7, plot.bottom - y,
             outside ? "bar outside" : "bar");
    svg.Title(std::to_string(n) + ": " + Grouped(counts[n]));
  }
  svg.Line(plot.left, plot.Y(expected), plot.right, plot.Y(expected), "expected");
  DrawNumberLabels(svg, plot, slot);
  svg.Text(plot.left + 2, plot.bottom + 20, "number", "start", "tick");
  return svg.Finish();
}

std::string GapChart(const GapTest& test) {
  // At least 1, so that a test without gaps still has a scale to divide by.
  double most = 1.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    most = std::max({most, static_cast<double>(test.observed[index]), test.expected[index]});
  }
  SvgCanvas svg(720, 170, "Gaps between a number's draws against the geometric law");
  const Plot plot{56, 8, 712, 140, 0.0, most * 1.08};
  DrawScale(svg, plot, 5);
  const double slot = plot.width() / GapTest::kBins;
  std::string curve;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    const double x = plot.left + bin * slot;
    const double y = plot.Y(static_cast<double>(test.observed[index]));
    svg.Rect(x + slot * 0.12, y, slot * 0.76, plot.bottom - y, "bar");
    svg.Title(Grouped(test.observed[index]) + " gaps, " + Fixed(test.expected[index], 1) +
              " expected");
    // The curve passes through the middle of each slot at the expected count, on the same scale as
    // the bars.
    curve += Coordinate(x + slot / 2) + "," + Coordinate(plot.Y(test.expected[index])) + " ";
    svg.Text(x + slot / 2, plot.bottom + 12,
             bin == GapTest::kBins - 1 ? "20+" : std::to_string(bin), "middle", "tick");
  }
  svg.Polyline(curve, "law");
  // A second pass, so that the points come after the curve and are not covered by it.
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
  // Starting from 1 keeps the scale usable when no number is waiting.
  for (const Drought& drought : test.droughts) longest = std::max(longest, drought.draws);
  // The drought lengths whose chance first falls below 5 % and 1 %.
  int five = 0;
  while (DroughtChance(five) >= 0.05) ++five;
  // Continues from the 5 % length, because the chance has to pass 5 % on its way down to 1 %.
  int one = five;
  while (DroughtChance(one) >= 0.01) ++one;
  SvgCanvas svg(720, 200, "Each number's current drought");
  // The right margin holds the labels of the two chance lines, clear of the bars.
  const Plot plot{40, 10, 636, 170, 0.0, std::max(longest, one) * 1.1 + 0.5};
  DrawScale(svg, plot, 4);
  const double slot = plot.width() / kNumbers;
  for (const Drought& drought : test.droughts) {
    const double y = plot.Y(drought.draws);
    // Placed by the drought's own number, so the order of the list does not matter.
    svg.Rect(plot.left + (drought.number - 1) * slot + slot * 0.15, y, slot * 0.7, plot.bottom - y,
             drought.chance < 0.05 ? "bar outside" : "bar");
    svg.Title(std::to_string(drought.number) + ": " + DrawsText(drought.draws) + ", chance " +
              ChanceText(drought.chance));
  }
  // The text of the chance travels with its length, so line and label cannot be mixed up.
  for (const auto& [length, chance] : {std::pair{five, "5 %"}, std::pair{one, "1 %"}}) {
    svg.Line(plot.left, plot.Y(length), plot.right, plot.Y(length), "expected");
    svg.Text(plot.right + 4, plot.Y(length) - 2, std::string("chance ") + chance, "start", "note");
    svg.Text(plot.right + 4, plot.Y(length) + 9, DrawsText(length), "start", "note");
  }
  DrawNumberLabels(svg, plot, slot);
  return svg.Finish();
}

std::string PairChart(const PairTest& test, int draws) {
  std::map<int, int> pairs_with;  // count -> pairs drawn together that often
  for (int a = 1; a < kNumbers; ++a) {
    for (int b = a + 1; b <= kNumbers; ++b) ++pairs_with[test.Together(a, b)];
  }
  // Keys are sorted, so the first is the rarest count. Every pair is counted, even one never
  // drawn, so the map is not empty.
  const int first = pairs_with.begin()->first;
  const int last = std::max(test.max, pairs_with.rbegin()->first);
  double most = 1.0;
  for (int k = first; k <= last; ++k) {
    // Reading a missing count inserts a zero, so the bars below run without a break from the first
    // count to the last.
    most = std::max({most, static_cast<double>(pairs_with[k]), kPairs * PairCountChance(draws, k)});
  }
  SvgCanvas svg(720, 170, "Pairs by the draws that hold both, against the binomial law");
  const Plot plot{56, 8, 712, 140, 0.0, most * 1.1};
  DrawScale(svg, plot, 4);
  const int bins = last - first + 1;
  const double slot = plot.width() / bins;
  std::string curve;
  // 45 bins ask for a step of 4.5 and get 5, so the multiples of 5 are labelled. For 5 bins the
  // step 0.5 is cut to 0, and the lower limit of 1 keeps the remainder below defined.
  const int label_every = std::max(1, static_cast<int>(TickStep(bins, 10)));
  for (int k = first; k <= last; ++k) {
    const double x = plot.left + (k - first) * slot;
    const double y = plot.Y(pairs_with[k]);
    svg.Rect(x + slot * 0.1, y, slot * 0.8, plot.bottom - y, k == test.max ? "bar outside" : "bar");
    svg.Title(std::to_string(pairs_with[k]) + " pairs drawn together " + std::to_string(k) +
              " times");
    // The chance of a count times the number of pairs is the number of pairs expected there, which
    // puts the curve on the scale of the bars.
    curve += Coordinate(x + slot / 2) + "," +
             Coordinate(plot.Y(kPairs * PairCountChance(draws, k))) + " ";
    if (k % label_every == 0) {
      svg.Text(x + slot / 2, plot.bottom + 12, std::to_string(k), "middle", "tick");
    }
  }
  svg.Polyline(curve, "law");
  // The best pair is one bar among 2,415 and too low to see, so a marker names it.
  const double best_x = plot.left + (test.max - first + 0.5) * slot;
  // Stands at a fixed height above the axis, whatever the height of its bar.
  svg.Line(best_x, plot.bottom - 4, best_x, plot.bottom - 34, "marker");
  svg.Text(best_x, plot.bottom - 38,
           std::to_string(test.max_pair[0]) + " & " + std::to_string(test.max_pair[1]) + ": " +
               std::to_string(test.max),
           best_x > plot.right - 60 ? "end" : "middle", "note");
  svg.Text(plot.left, plot.bottom + 26, "draws holding both numbers of a pair", "start", "tick");
  return svg.Finish();
}

std::string BacktestChart(const std::vector<BacktestResult>& results) {
  double top = 0.5;
  for (const BacktestResult& result : results) {
    // The upper ends of the intervals set the scale, not the means, so that the whiskers fit.
    top = std::max({top, result.high, result.expected_hits});
  }
  SvgCanvas svg(420, 200, "Mean hits of each rating against random picks");
  const Plot plot{44, 10, 412, 178, 0.0, top * 1.15};
  DrawScale(svg, plot, 5);
  // Counts at least one slot, so an empty list of results does not divide by zero.
  const double slot = plot.width() / static_cast<double>(std::max<std::size_t>(results.size(), 1));
  for (std::size_t i = 0; i < results.size(); ++i) {
    const BacktestResult& result = results[i];
    const double x = plot.left + static_cast<double>(i) * slot;
    const double centre = x + slot / 2;
    const double y = plot.Y(result.mean_hits);
    svg.Rect(x + slot * 0.25, y, slot * 0.5, plot.bottom - y, "bar");
    svg.Title(Fixed(result.mean_hits, 3) + " hits a draw, 95 % interval " + Fixed(result.low, 3) +
              " to " + Fixed(result.high, 3));
    // An upright line from low to high with a short bar across each end, 8 units to either side.
    svg.Line(centre, plot.Y(result.low), centre, plot.Y(result.high), "interval");
    svg.Line(centre - 8, plot.Y(result.low), centre + 8, plot.Y(result.low), "interval");
    svg.Line(centre - 8, plot.Y(result.high), centre + 8, plot.Y(result.high), "interval");
    svg.Text(centre, plot.bottom + 13, std::string(RatingName(result.rating)), "middle", "label");
  }
  if (!results.empty()) {
    // One line serves all ratings, taken from the first result; this relies on their sharing the
    // same expected hits.
    const double y = plot.Y(results.front().expected_hits);
    svg.Line(plot.left, y, plot.right, y, "random");
    svg.Title("random picks: " + Fixed(results.front().expected_hits, 3) + " hits a draw");
  }
  return svg.Finish();
}

}  // namespace report
