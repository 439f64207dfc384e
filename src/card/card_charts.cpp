/*
 * Builds two SVG charts of a number card and returns them as strings. One plots the number's count
 * less its expected count over the span, from samples taken by SampleExcess; the other sorts its
 * skips into bins and sets them against a geometric law. Both find their largest value first,
 * because the plot's scale must be fixed before anything is drawn on it.
 */
#include "card/card_charts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace card {
namespace {

constexpr int kSamples = 160;
constexpr int kLongestBin = 20;  // the last bin holds the skips of this many draws or more

// One point of the first chart: after `draws` draws, the count and both band limits, each less the
// expected count. With 100 draws at a share of 0.25 and 30 hits, excess is 5.
struct Sample {
  int draws = 0;
  double excess = 0.0;
  double low = 0.0;
  double high = 0.0;
};

std::vector<Sample> SampleExcess(const model::NumberCard& card) {
  std::vector<Sample> samples;
  // The division rounds down, so 160 is a target and not a ceiling: 1,000 draws give a step of 6
  // and 167 samples, 319 draws a step of 1 and 319 samples.
  const int step = std::max(1, card.draws / kSamples);
  std::size_t next_hit = 0;
  int count = 0;
  // The step is capped at card.draws, so the last sample falls exactly on the end of the span even
  // when the step does not divide it; the loop leaves there.
  for (int draws = step;; draws = std::min(card.draws, draws + step)) {
    // Hits are draw indexes from 0 in ascending order, so those below `draws` are the ones within
    // the first `draws` draws. next_hit carries on from sample to sample, which makes this one
    // pass over the hits.
    while (next_hit < card.hits.size() && card.hits[next_hit] < draws) {
      ++count;
      ++next_hit;
    }
    const double expected = draws * card.share;
    const model::CountBand band = model::BinomialBand(draws, card.share);
    samples.push_back({draws, count - expected, static_cast<double>(band.low) - expected,
                       static_cast<double>(band.high) - expected});
    if (draws == card.draws) break;
  }
  return samples;
}

}  // namespace

std::string DrawsOverTimeChart(const model::NumberCard& card) {
  const std::vector<Sample> samples = SampleExcess(card);
  // Starting at 1 keeps the scale from collapsing when the values are tiny. The low limit is
  // negated because it normally lies below zero; the range is symmetric, so the zero line runs
  // through the middle.
  double reach = 1.0;
  for (const Sample& s : samples) reach = std::max({reach, std::abs(s.excess), -s.low, s.high});
  report::SvgCanvas svg(540, 220, "The number's draws so far less what chance expects");
  const report::Plot plot{48, 8, 534, 186, -reach * 1.1, reach * 1.1};
  report::DrawScale(svg, plot, 5);
  // Divides by card.draws, so the card must span at least one draw.
  const auto x_of = [&](int draws) { return plot.left + plot.width() * draws / card.draws; };
  int before = 0;
  for (const Sample& s : samples) {
    // A hair wider than its slice, so that neighbouring slices meet without a seam.
    svg.Rect(x_of(before), plot.Y(s.high), x_of(s.draws) - x_of(before) + 0.6,
             plot.Y(s.low) - plot.Y(s.high), "band");
    before = s.draws;
  }
  svg.Line(plot.left, plot.Y(0.0), plot.right, plot.Y(0.0), "expected");
  // The line starts at zero excess, the state before the first draw.
  std::string points = report::Coordinate(plot.left) + "," + report::Coordinate(plot.Y(0.0));
  for (const Sample& s : samples) {
    points.append(1, ' ')
        .append(report::Coordinate(x_of(s.draws)))
        .append(1, ',')
        .append(report::Coordinate(plot.Y(s.excess)));
  }
  svg.Polyline(points, "law");
  svg.Text(plot.left, plot.bottom + 14, "draw 1", "start", "tick");
  svg.Text(plot.right, plot.bottom + 14, "draw " + report::Grouped(card.draws), "end", "tick");
  svg.Text(plot.left + plot.width() / 2, plot.bottom + 28,
           "its draws so far less its share of the draws so far", "middle", "tick");
  return svg.Finish();
}

std::string SkipsChart(const model::NumberCard& card) {
  std::vector<int> bins(kLongestBin + 1, 0);
  // With -1 as the hit before the first, the draws ahead of the first hit count as a skip: hits 0,
  // 3 and 4 give skips of 0, 2 and 0. The run after the last hit is unfinished and is not counted.
  int previous = -1;
  for (int hit : card.hits) {
    ++bins[static_cast<std::size_t>(std::min(hit - previous - 1, kLongestBin))];
    previous = hit;
  }
  // Each completed skip is g draws long with chance p·q^g; the last bin sums the tail, q^20.
  std::vector<double> law(bins.size());
  // The chances of the 21 bins add up to 1, so the law adds up to card.drawn. With 100 hits at a
  // share of 0.25 it expects 25 skips of 0 draws and 18.75 of 1.
  for (int g = 0; g <= kLongestBin; ++g) {
    const double q_g = std::pow(1.0 - card.share, g);
    law[static_cast<std::size_t>(g)] = card.drawn * (g == kLongestBin ? q_g : card.share * q_g);
  }
  // Bars and law both count towards the top so that neither is cut off, and the floor of 1 leaves
  // a usable scale when there are no hits.
  double top = 1.0;
  for (std::size_t g = 0; g < bins.size(); ++g) {
    top = std::max({top, static_cast<double>(bins[g]), law[g]});
  }
  report::SvgCanvas svg(540, 220, "The number's skips by length against the law of fair draws");
  const report::Plot plot{48, 8, 534, 186, 0.0, top * 1.1};
  report::DrawScale(svg, plot, 4);
  const double slot = plot.width() / static_cast<double>(bins.size());
  std::string points;
  for (std::size_t g = 0; g < bins.size(); ++g) {
    const double x = plot.left + static_cast<double>(g) * slot;
    const auto count = static_cast<double>(bins[g]);
    svg.Rect(x + slot * 0.15, plot.Y(count), slot * 0.7, plot.bottom - plot.Y(count), "bar");
    const std::string length =
        std::to_string(g) + (static_cast<int>(g) == kLongestBin ? " or more" : "");
    svg.Title("skips of " + length + " draws: " + report::Grouped(bins[g]) + "; chance gives " +
              report::FigureText(law[g], 1));
    const double centre = x + slot / 2;
    if (!points.empty()) points += ' ';
    points.append(report::Coordinate(centre))
        .append(1, ',')
        .append(report::Coordinate(plot.Y(law[g])));
    // The last bin gets its label because 20 is a multiple of 5; the text \"20+\" is a literal and
    // has to change along with kLongestBin.
    if (g % 5 == 0) {
      svg.Text(centre, plot.bottom + 12,
               static_cast<int>(g) == kLongestBin ? "20+" : std::to_string(g), "middle", "tick");
    }
  }
  svg.Polyline(points, "law");
  svg.Text(plot.left + plot.width() / 2, plot.bottom + 28, "draws skipped before it came again",
           "middle", "tick");
  return svg.Finish();
}

}  // namespace card
