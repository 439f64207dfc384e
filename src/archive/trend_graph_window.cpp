/*
 * Draws the running trend of the tested number as one thick line over a grid centred on zero.
 * Paint has the analysis turn the selected start draw, the draw limit and the tested number into
 * points and texts, then paints the panel, the texts, the grid and the line in that order, so that
 * the line lies on top.
 */
#include "archive/trend_graph_window.h"

#include "app/application.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "archive/date_selection.h"
#include "model/trend_graph_analysis.h"
#include "platform/text/number_to_width.h"
#include "resources/command_ids.h"

namespace archive {
namespace {

using platform::PenStyle;

void PaintTexts(platform::DeviceContext& dc, const model::TrendGraph& graph,
                const std::string& start_date_text) {
  dc.SetTextColor(app::kDarkBlue);
  dc.TextOut(500, 5, "Tested Number:");
  dc.TextOut(94, 5, "From:");
  dc.TextOut(111, 20, "To:");
  dc.SetTextColor(app::kPurple);
  dc.TextOut(10, 5, graph.span_text);
  dc.TextOut(140, 5, start_date_text);
  // The end date comes from the graph, not from the selection, because the graph plots a limited
  // number of draws and knows which one was its last.
  dc.TextOut(140, 20, graph.last_plotted_text);
  dc.SetTextColor(app::kBlue);
  dc.TextOut(610, 5, graph.tested_number_text);
}

void PaintGrid(platform::DeviceContext& dc) {
  const int zero = model::kTrendStart.y;
  app::DrawLine(dc, 10, zero, 610, zero, PenStyle::kSolid, 1, app::kBlue);
  dc.SetTextColor(app::kBlue);
  dc.TextOut(624, 212, "0");
  // Nine steps of 18 pixels to either side of zero: step 9 lies 162 pixels away, with its labels
  // at y 50 and 374. The lines follow kTrendStart.y but the labels count from a literal 212, so
  // moving the zero line means changing 212 as well.
  for (int k = 1; k <= 9; ++k) {
    app::DrawLine(dc, 8, zero + 18 * k, 610, zero + 18 * k, PenStyle::kDot, 1, app::kYellow);
    app::DrawLine(dc, 8, zero - 18 * k, 610, zero - 18 * k, PenStyle::kDot, 1, app::kYellow);
    const std::string step = platform::NumberToWidth(k, 2);
    dc.TextOut(613, 212 - 18 * k, "+" + step);
    dc.TextOut(616, 212 + 18 * k, "-" + step);
  }
}

// One pen for the whole polyline, selected once and given back at the end.
void PaintTrendLine(platform::DeviceContext& dc, const model::TrendGraph& graph) {
  const platform::Pen previous = dc.SelectPen(platform::Pen{PenStyle::kSolid, 4, app::kRed});
  // The line starts on the zero line, so the first segment shows the step to the first point. With
  // no points nothing is drawn.
  dc.MoveTo(model::kTrendStart.x, model::kTrendStart.y);
  for (const platform::Point& p : graph.points) dc.LineTo(p.x, p.y);
  dc.SelectPen(previous);
}

}  // namespace

TrendGraphWindow::TrendGraphWindow(app::Application& app, platform::Window& parent,
                                   const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddNumberButtons("Number DN", resources::kLeaveSecondLevelButton);
  SetUpScreenFrame();
}

void TrendGraphWindow::Paint(platform::DeviceContext& dc) {
  const app::DateSelectionState& selection = state().selection;
  // Computed on each Paint, so a newly tested number shows at the next repaint without further
  // bookkeeping.
  const model::TrendGraph graph = model::AnalyzeTrend(app().store(), selection.selected_draw,
                                                      selection.draw_limit, state().tested_number);
  dc.SetBkColor(app::kLightGray);
  app::DrawScreenPanel(dc);
  PaintTexts(dc, graph, selection.selected_date_text);
  PaintGrid(dc);
  PaintTrendLine(dc, graph);
}

std::optional<int> TrendGraphWindow::NumberAt(platform::Point client) const {
  // The chart is of the tested number alone: anywhere on it stands for that number.
  if (!app::kChartArea.Contains(client)) return std::nullopt;
  return state().tested_number;
}

}  // namespace archive
