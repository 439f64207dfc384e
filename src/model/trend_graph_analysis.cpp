#include "model/trend_graph_analysis.h"

#include <algorithm>

#include "data/calendar.h"
#include "platform/text/number_to_width.h"

namespace model {

namespace {

constexpr double kRise = 3.0;

// The fall of a draw without the number that balances the rise of one with it, at the game's
// share: kRise drawn / (pool - drawn), 1.2 pixels for 20 of 70, so that chance alone keeps the
// line level.
double FallWithout(const data::Game& game) {
  return kRise * game.drawn / static_cast<double>(game.pool - game.drawn);
}

std::string SpanText(int span) {
  if (span > kMostPlottedDraws) return std::to_string(kMostPlottedDraws) + "  Draws";
  if (span == 1) return "1 Draw";
  return std::to_string(span) + "  Draws";
}

}  // namespace

TrendGraph AnalyzeTrend(const data::DrawStore& store, int selected_draw, int draw_limit,
                        int tested_number) {
  TrendGraph graph;
  graph.span = draw_limit - selected_draw;
  graph.last_plotted =
      graph.span > kMostPlottedDraws ? selected_draw + kMostPlottedDraws - 1 : draw_limit - 1;
  graph.span_text = SpanText(graph.span);
  // A graph past the last draw (a store that shrank under the selection) dates on by days.
  const int last_stored = store.total_draws() - 1;
  graph.last_plotted_text =
      data::WideDateText(graph.last_plotted <= last_stored && graph.last_plotted >= 0
                             ? store.DayOfDraw(graph.last_plotted)
                             : store.last_day() + graph.last_plotted - last_stored);
  graph.tested_number_text = platform::NumberToWidth(tested_number, 2);

  // A limit past the store would read rows that do not exist.
  const int end = std::min({draw_limit, store.total_draws(), selected_draw + kMostPlottedDraws});
  // Accumulated draw by draw: each point truncates the running sum, not j times a step.
  const double fall = FallWithout(store.game());
  double level = kTrendStart.y;
  int x = kTrendStart.x;
  graph.points.reserve(static_cast<std::size_t>(std::max(0, end - selected_draw)));
  for (int row = std::max(0, selected_draw); row < end; ++row) {
    level += data::DrawContains(store.ArchiveRow(row), tested_number) ? -kRise : fall;
    graph.points.push_back({++x, static_cast<int>(level)});
  }
  return graph;
}

}  // namespace model
