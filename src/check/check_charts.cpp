/*
 * Draws the two SVG charts of a ticket's check. Both first work out their bands and the largest
 * values to be shown, since the plot's scale must be known before anything is placed on it, and
 * then draw from back to front: bands, then bars or axis, then lines. CatchChart takes its bands
 * from the binomial law of the draws, while NetChart takes bands of winnings from the shared cache
 * and turns them into net money.
 */
#include "check/check_charts.h"

#include <algorithm>
#include <cmath>

#include "check/catch_law.h"
#include "check/check_words.h"
#include "model/binomial_band.h"
#include "pages/chance_words.h"
#include "pages/chart_plot.h"

namespace check {
namespace {

// The most pieces the net chart's band is cut into.
constexpr int kBandSteps = 24;

}  // namespace

std::string CatchChart(const TicketCheck& check) {
  const auto spots = static_cast<int>(check.ticket.numbers.size());
  std::vector<model::CountBand> bands;
  // Starting at 1 keeps the scale from collapsing when all counts and bands are 0.
  double top = 1.0;
  for (int h = 0; h <= spots; ++h) {
    bands.push_back(model::BinomialBand(check.draws, CatchChance(check.game, spots, h)));
    top = std::max({top, static_cast<double>(check.catches[static_cast<std::size_t>(h)]),
                    static_cast<double>(bands.back().high)});
  }
  report::SvgCanvas svg(360, 196, "Draws by catches against the law of fair draws");
  const report::Plot plot{48, 8, 354, 166, 0.0, top * 1.1};
  report::DrawScale(svg, plot, 4);
  // One slot for each catch from 0 to spots, so a ticket of 4 numbers has 5 slots.
  const double slot = plot.width() / (spots + 1);
  std::string law;
  for (int h = 0; h <= spots; ++h) {
    const auto at = static_cast<std::size_t>(h);
    const double x = plot.left + h * slot;
    const auto low = static_cast<double>(bands[at].low);
    const auto high = static_cast<double>(bands[at].high);
    svg.Rect(x + slot * 0.08, plot.Y(high), slot * 0.84, plot.Y(low) - plot.Y(high), "band");
    const auto count = static_cast<double>(check.catches[at]);
    // The band's own ends count as inside.
    const bool outside = count < low || count > high;
    svg.Rect(x + slot * 0.25, plot.Y(count), slot * 0.5, plot.bottom - plot.Y(count),
             outside ? "bar outside" : "bar");
    svg.Title(std::to_string(h) + " caught: " + report::Grouped(check.catches[at]) +
              " draws; chance gives " + report::FigureText(check.expected[at], 1) + " (band " +
              report::Grouped(bands[at].low) + " to " + report::Grouped(bands[at].high) + ")");
    const double centre = x + slot / 2;
    if (!law.empty()) law += ' ';
    law.append(report::Coordinate(centre))
        .append(1, ',')
        .append(report::Coordinate(plot.Y(check.expected[at])));
    svg.Circle(centre, plot.Y(check.expected[at]), 2.5, "law-point");
    svg.Text(centre, plot.bottom + 12, std::to_string(h), "middle", "tick");
  }
  svg.Polyline(law, "law");
  svg.Text(plot.left, plot.bottom + 27, "numbers caught in a draw", "start", "tick");
  return svg.Finish();
}

std::string NetChart(const TicketCheck& check, BandCache& bands) {
  const TicketMoney& money = *check.money;
  const int spots = static_cast<int>(check.ticket.numbers.size());
  // At least 1, because the step length and x_of divide by it.
  const int draws = std::max(check.draws, 1);
  struct Step {
    int from;
    int to;
    double low;
    double high;
  };
  std::vector<Step> steps;
  double low = 0.0;
  double high = 0.0;
  // Rounded up so that no more than kBandSteps pieces result. For 182 draws the step is 205 / 24 =
  // 8, which gives 22 whole steps ending at draw 176; for 100 draws it is 5, and 20 steps end
  // exactly at 100.
  const int step = (draws + kBandSteps - 1) / kBandSteps;
  const int whole_steps = draws / step;
  // A copy, because a last band may be appended below and the cached vector must stay as it is.
  std::vector<WinningsBand> unit_bands = bands.OverTime(spots, step, whole_steps);
  std::vector<int> ends;
  for (int j = 1; j <= whole_steps; ++j) ends.push_back(j * step);
  // The draws left after the last whole step get a shorter piece of their own, such as 177 to 182,
  // so that the band reaches the chart's end.
  if (ends.empty() || ends.back() < check.draws) {
    ends.push_back(check.draws);
    unit_bands.push_back(bands.Band(spots, check.draws));
  }
  int previous = 0;
  for (std::size_t j = 0; j < ends.size(); ++j) {
    // The cached bands are for a stake of one unit. With a stake of 2, a band of 60 to 130 units
    // after 100 draws becomes winnings of 120 to 260, and less the 200 staked a net of -80 to 60.
    const double staked = money.stake * ends[j];
    steps.push_back({previous, ends[j], unit_bands[j].low * money.stake - staked,
                     unit_bands[j].high * money.stake - staked});
    low = std::min(low, steps.back().low);
    high = std::max(high, steps.back().high);
    previous = ends[j];
  }
  // The actual path can leave the band, so it widens the range too. As low and high started at 0,
  // the zero line is within the plot as well.
  for (const auto& [done, won] : money.path) {
    const double net = won - money.stake * done;
    low = std::min(low, net);
    high = std::max(high, net);
  }
  // The floor of 1 keeps the range from being empty when low and high are equal.
  const double margin = std::max(1.0, (high - low) * 0.06);
  report::SvgCanvas svg(420, 210, "The net money over time against its band");
  const report::Plot plot{56, 8, 412, 182, low - margin, high + margin};
  const auto x_of = [&](double done) { return plot.left + done / draws * plot.width(); };
  for (const Step& step : steps) {
    svg.Rect(x_of(step.from), plot.Y(step.high), x_of(step.to) - x_of(step.from),
             plot.Y(step.low) - plot.Y(step.high), "band");
  }
  report::DrawScale(svg, plot, 5);
  svg.Line(plot.left, plot.Y(0.0), plot.right, plot.Y(0.0), "axis");
  svg.Line(x_of(0), plot.Y(0.0), x_of(draws), plot.Y(money.expected_won - money.staked),
           "expected");
  svg.Title("chance expects " + report::NetText(money.expected_won - money.staked));
  // The line starts at no draws and no money, a point added here ahead of those from money.path.
  std::string path = report::Coordinate(x_of(0)) + "," + report::Coordinate(plot.Y(0.0));
  for (const auto& [done, won] : money.path) {
    path.append(1, ' ')
        .append(report::Coordinate(x_of(done)))
        .append(1, ',')
        .append(report::Coordinate(plot.Y(won - money.stake * done)));
  }
  svg.Polyline(path, "net");
  svg.Title("the net: " + report::NetText(money.won - money.staked));
  svg.Text(plot.left, plot.bottom + 14, "0", "middle", "tick");
  svg.Text(plot.right, plot.bottom + 14, report::DrawsText(check.draws), "end", "tick");
  return svg.Finish();
}

}  // namespace check
