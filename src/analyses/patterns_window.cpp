#include "analyses/patterns_window.h"

#include <algorithm>
#include <utility>

#include "app/application.h"
#include "app/command_table.h"
#include "app/draw/colors.h"
#include "app/draw/draw_frame.h"
#include "app/draw/draw_line.h"
#include "model/recent_period.h"
#include "resources/command_ids.h"

namespace analyses {
namespace {

using platform::PenStyle;

}  // namespace

PatternsWindow::PatternsWindow(app::Application& app, platform::Window& parent,
                               const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 7, 395, 625, 40);
  state().click_y = model::kNoPendingClick;
  state().period = 1;
  SetUpScreenFrame();
}

void PatternsWindow::OnLeftButtonDown(platform::Point client) {
  state().click_x = client.x;
  // Any other click is ignored and leaves the pending one as it was.
  if (!model::IsPatternsClickAccepted(client.y)) return;
  state().click_y = client.y;
  app().SendInternalCommand(resources::kRedrawPatterns);
}

int PatternsWindow::ChosenNumber() const {
  return model::PatternsNumberAt(state().click_y, Pool()).value_or(state().tested_number);
}

int PatternsWindow::Pool() const { return app().store().game().pool; }

void PatternsWindow::Choose(int number) {
  OnLeftButtonDown(platform::Point{300, model::PatternRowsOf(Pool()).Top(number)});
}

bool PatternsWindow::OnKeyDown(platform::Key key) {
  const std::optional<int> number = keys_.Step(ChosenNumber(), key, Pool());
  if (number) Choose(*number);
  return number.has_value();
}

bool PatternsWindow::OnCharacter(char c) {
  if (!app::IsDigit(c)) return ScreenWindow::OnCharacter(c);
  if (const int number = keys_.Type(c, Pool()); number > 0) Choose(number);
  return true;
}

// Round the chosen row, in the blank pixel rows above and below its strokes.
platform::Rect PatternsWindow::KeyboardCursor() const {
  if (!keys_.used()) return {};
  const model::PatternRows rows = model::PatternRowsOf(Pool());
  const int top = rows.Top(ChosenNumber()) - 1;
  return platform::Rect{46, top, 594, top + rows.pitch + 1};
}

bool PatternsWindow::OnCommand(int id) {
  static constexpr app::CommandEntry<void (PatternsWindow::*)()> kCommands[] = {
      {resources::OneCommand(resources::kRedrawPatterns), &PatternsWindow::RedrawPatterns},
  };
  // The window's own table is tried first, and ids it does not hold go on to the base class.
  return app::RunCommand(kCommands, *this, id) || app::ScreenWindow::OnCommand(id);
}

void PatternsWindow::Paint(platform::DeviceContext& dc) {
  dc.SetBkColor(app::kLightGray);
  app::DrawScreenFrame(dc, app::kViolet);
  // A tick stands under each draw there is: a short history leaves the older columns bare.
  for (int i = model::FirstHeldRecord(app().store()); i <= 182; ++i) {
    app::DrawLine(dc, 3 * i + 45, 370, 3 * i + 45, 375, PenStyle::kSolid, 1, app::kDarkRed);
  }
  dc.SetTextColor(app::kDarkBlue);
  const bool in_draws = model::PeriodsInDraws(app().store().game());
  dc.TextOut(47, 376, model::PastEdgeText(in_draws));
  dc.TextOut(531, 376, "Present->");
  dc.SetTextColor(app::kBlue);
  dc.TextOut(in_draws ? 284 : 270, 376, in_draws ? "182 Draws" : "6 Month Draws");
  dc.SetTextColor(app::kDarkRed);
  dc.TextOut(480, 3, "Indicated Number:");
  if (app().store().total_draws() == 0) dc.TextOut(47, 3, "No Draws");
  DrawPatterns(dc, false);
  // A paint of part of the client area leaves the strokes outside it as they were.
  const platform::Rect whole = client_bitmap().bounds();
  if (dc.clip().Intersect(whole) != whole) shown_writes_ = -1;
}

void PatternsWindow::ApplyPending() {
  app::AnalyzerState& shared = state();
  // A click at y = 18 selects nothing and stays pending, harmlessly.
  if (auto clicked = model::PatternsNumberAt(shared.click_y, Pool())) {
    shared.tested_number = *clicked;
    shared.click_y = model::kNoPendingClick;
  }
}

void PatternsWindow::RedrawPatterns() {
  ApplyPending();
  // Nothing has written to the client area since the strokes were last drawn (the count is
  // taken before this redraw's own context adds one).
  const bool shown_hold = shown_writes_ == outside_writes();
  platform::DeviceContext dc = RedrawContext();
  DrawPatterns(dc, shown_hold && !dc.recording());
}

bool PatternsWindow::SameStrokePlaces(const std::vector<model::PatternStroke>& strokes) const {
  return std::equal(strokes.begin(), strokes.end(), shown_.begin(), shown_.end(),
                    [](const model::PatternStroke& a, const model::PatternStroke& b) {
                      return a.from == b.from && a.to == b.to;
                    });
}

void PatternsWindow::DrawPatterns(platform::DeviceContext& dc, bool only_changed) {
  model::PatternsAnalysis analysis = model::AnalyzePatterns(app().store(), state().tested_number);
  dc.SetTextColor(app::kYellow);
  dc.TextOut(604, 3, analysis.label);
  // The strokes lie apart from each other, so one drawn again changes no other.
  only_changed = only_changed && SameStrokePlaces(analysis.strokes);
  for (std::size_t i = 0; i < analysis.strokes.size(); ++i) {
    const model::PatternStroke& stroke = analysis.strokes[i];
    if (only_changed && stroke == shown_[i]) continue;
    app::DrawLine(dc, stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, PenStyle::kSolid, 1,
                  stroke.tested ? app::kYellow : app::kPurple);
  }
  shown_ = std::move(analysis.strokes);
  shown_writes_ = outside_writes();
}

std::optional<int> PatternsWindow::NumberAt(platform::Point client) const {
  if (!model::IsPatternsClickAccepted(client.y)) return std::nullopt;
  return model::PatternsNumberAt(client.y, Pool());
}

}  // namespace analyses
