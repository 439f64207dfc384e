/*
 * Draws the skip table of the tested number and keeps it current as the number or period changes.
 * Paint lays down the frame and grid, while DrawSkipTable writes the parts that vary; the redraw
 * command runs DrawSkipTable alone through a context of its own. Both paths read the number and
 * period from the shared state and count afresh, so no counts are cached here that could go stale.
 */
#include "analyses/skipping_habit_window.h"

#include <array>
#include <string>

#include "app/application.h"
#include "app/command_table.h"
#include "app/draw/colors.h"
#include "app/draw/draw_frame.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "data/period_tables.h"
#include "model/recent_period.h"
#include "model/skip_counts.h"
#include "platform/text/number_to_width.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

// Columns carry the units of a skip length and rows its tens. Index 0 gets a column heading but no
// row label or blue lines: those lines would fall at x 139 and y 63, where the thick red borders
// at 138 and 62 already run.
void PaintGrid(platform::DeviceContext& dc) {
  dc.SetTextColor(app::kBlack);
  for (int i = 0; i <= 9; ++i) {
    dc.TextOut(40 * i + 156, 40, std::to_string(i));
    if (i == 0) continue;
    dc.TextOut(111, 30 * i + 70, std::to_string(10 * i));
    app::DrawLine(dc, 102, 30 * i + 63, 536, 30 * i + 63, PenStyle::kSolid, 2, app::kBlue);
    app::DrawLine(dc, 40 * i + 139, 36, 40 * i + 139, 360, PenStyle::kSolid, 2, app::kBlue);
  }
  for (int y : {32, 62, 363}) app::DrawLine(dc, 98, y, 539, y, PenStyle::kSolid, 5, app::kRed);
  for (int x : {98, 138, 539}) app::DrawLine(dc, x, 35, x, 363, PenStyle::kSolid, 5, app::kRed);
}

void PaintCells(platform::DeviceContext& dc, const std::array<int, 100>& counts) {
  dc.SetTextColor(app::kPurple);
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 9; ++c) {
      // The light-gray panel wipes the previous count, so a count that fell to 0 leaves a blank.
      app::DrawPanel(dc, 40 * c + 147, 30 * r + 73, 40 * c + 172, 30 * r + 83, 1, app::kLightGray);
      // Row and column make up the skip length: r = 2, c = 3 reads counts[23] and writes it at x
      // 267, y 130. A zero is left blank.
      const int count = counts[static_cast<std::size_t>(10) * r + c];
      // A count past three digits, possible only in a store grown far beyond the shipped one,
      // keeps all its digits rather than showing a wrong number.
      if (count > 0) dc.TextOut(40 * c + 147, 30 * r + 70, platform::NumberToWidth(count, 3));
    }
  }
}

void PaintPeriodHeader(platform::DeviceContext& dc, const data::DrawStore& store, int period) {
  dc.SetTextColor(app::kBlue);
  // Ten blanks clear the draw count that only the all-draws period writes at x 200. They must come
  // before the period text, which starts just 40 pixels further right and could be overwritten by
  // them.
  dc.TextOut(200, 7, std::string(10, ' '));
  dc.TextOut(240, 7,
             model::SkipPeriodText(period, store.first_day(), store.total_draws(),
                                   model::PeriodsInDraws(store.game())));
  if (period != data::kAllDrawsPeriod) return;
  dc.SetTextColor(app::kYellow);
  dc.TextOut(200, 7, model::SkipDrawCountText(store));
}

}  // namespace

// Each opening of the screen starts at period 1, whatever period another screen left in the shared
// state.
SkippingHabitWindow::SkippingHabitWindow(app::Application& app, platform::Window& parent,
                                         const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddNumberButtons("Number DN", resources::kLeaveFirstLevelButton);
  state().period = 1;
  SetUpScreenFrame();
  // Period commands have consecutive ids beginning with period 1, hence the minus 1. The all-draws
  // item is worded here because its text depends on the first day of the loaded store.
  menu()->SetItemText(resources::kPeriodCommands.first + data::kAllDrawsPeriod - 1,
                      model::SkipSincePeriodItem(app.store().first_day()));
}

bool SkippingHabitWindow::OnCommand(int id) {
  static constexpr app::CommandEntry<void (SkippingHabitWindow::*)()> kCommands[] = {
      {resources::OneCommand(resources::kRedrawSkipTable), &SkippingHabitWindow::RedrawSkipTable},
  };
  // The screen's own command is tried first; an id that is not in the table falls through to the
  // base class.
  return app::RunCommand(kCommands, *this, id) || app::ScreenWindow::OnCommand(id);
}

void SkippingHabitWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawScreenFrame(dc, app::kRed);
  PaintGrid(dc);
  dc.SetTextColor(app::kDarkBlue);
  dc.TextOut(500, 7, "Tested Number:");
  DrawSkipTable(dc);
}

void SkippingHabitWindow::RedrawSkipTable() {
  platform::DeviceContext dc = RedrawContext();
  DrawSkipTable(dc);
}

void SkippingHabitWindow::DrawSkipTable(platform::DeviceContext& dc) {
  const app::AnalyzerState& shared = state();
  // The period is turned into a window length first, and the result has one entry for each of the
  // 100 cells, index 0 to 99.
  const std::array<int, 100> counts = model::CountSkips(app().store(), shared.tested_number,
                                                        model::SkipWindowLength(shared.period));
  dc.SetTextColor(app::kYellow);
  dc.TextOut(610, 7, model::SkipTestedNumberText(shared.tested_number));
  PaintCells(dc, counts);
  PaintPeriodHeader(dc, app().store(), shared.period);
}

std::optional<int> SkippingHabitWindow::NumberAt(platform::Point client) const {
  // Every row of the table counts the tested number's skips.
  if (!platform::Rect{98, 32, 540, 364}.Contains(client)) return std::nullopt;
  return state().tested_number;
}

}  // namespace analyses
