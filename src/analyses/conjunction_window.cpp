/*
 * Paints a bar chart of how often the other numbers came up together with a tested number, and
 * lets mouse and keyboard change that number. Clicks, arrow keys and typed digits all end in
 * OnLeftButtonDown, which only stores an x position in the state. ApplyPending later turns that
 * position into the tested number, and Paint reads nothing but the tested number, so ApplyPending
 * has to run first. Paint works from the back forwards: cached background, title, header, scale,
 * bars and, when switched on, the chance band.
 */
#include "analyses/conjunction_window.h"

#include <string>

#include "app/application.h"
#include "app/chart/bar_chart_painter.h"
#include "app/chart/chance_band_overlay.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "model/conjunction_analysis.h"

namespace analyses {
namespace {

using platform::PenStyle;

// The two axis positions also bound the chance band in PaintChance, so moving an axis here moves
// the band with it.
constexpr app::BarChartLayout kLayout{.first_bar_x = 48,
                                      .number_axis_left = 38,
                                      .number_axis_right = 630,
                                      .left_axis_x = 40,
                                      .right_axis_x = 609,
                                      .left_guide_x = 44,
                                      .right_guide_x = 605,
                                      .bar_color = app::kDarkBlue};

// Leaves the text colour purple, and PaintScale relies on that because it sets no colour of its
// own: it has to run after this function.
void PaintHeader(platform::DeviceContext& dc, const model::ConjunctionAnalysis& analysis) {
  dc.SetTextColor(app::kYellow);
  dc.TextOut(440, 3, analysis.tested_number_text);
  dc.TextOut(528, 3, analysis.drawn_text);
  dc.SetTextColor(app::kPurple);
  dc.TextOut(380, 3, "Number:");
  dc.TextOut(480, 3, "Drawn:");
  dc.TextOut(560, 3, analysis.times_text);
}

// Ticks are measured upwards from the baseline while y grows downwards, hence the subtraction. A
// label starts 8 pixels above its tick, so that the text stands beside the mark and not below it.
void PaintScale(platform::DeviceContext& dc, const model::ConjunctionAnalysis& analysis) {
  for (const model::ScaleTick& tick : analysis.ticks) {
    const int y = app::kChartBaseline - tick.height;
    dc.TextOut(8, y - 8, tick.label);
    dc.TextOut(612, y - 8, tick.label);
    app::DrawLine(dc, 36, y, 40, y, PenStyle::kSolid, 1, app::kPurple);
    app::DrawLine(dc, 610, y, 614, y, PenStyle::kSolid, 1, app::kPurple);
  }
  dc.TextOut(8, 348, analysis.min_label);
}

// What chance alone makes of the companions' counts, over the screen's own picture: in each of
// the D draws holding the tested number, another number is one of the drawn - 1 companions drawn
// from the pool's other numbers. The bars of the counts outside the band are red; the words
// stand under the header, above the tallest bar.
void PaintChance(platform::DeviceContext& dc, app::BarChartPainter& chart,
                 const model::ConjunctionAnalysis& analysis, const data::Game& game) {
  // The trials are the draws that held the tested number, not all draws of the period. The tested
  // number itself is passed along because it is no companion of its own.
  const model::ChanceBand chance = model::ChanceBandOf(
      analysis.counts, game.pool, analysis.drawn, game.CompanionShare(), analysis.tested_number);
  // Goes over bars that Paint has already drawn, so it must come after PaintBars or the red would
  // be covered again.
  chart.PaintMarkedBars(analysis.bars, chance.outside, app::kBandRed);
  app::PaintChanceBand(dc, chance,
                       {.min = analysis.min,
                        .scale = static_cast<double>(analysis.scale),
                        .left_x = kLayout.left_axis_x + 2,
                        .right_x = kLayout.right_axis_x - 1,
                        .top_y = 16,
                        .words_at = {48, 20},
                        .words_room = 550});
}

}  // namespace

ConjunctionWindow::ConjunctionWindow(app::Application& app, platform::Window& parent,
                                     const app::ScreenRow& row)
    : app::ScreenWindow(app, parent, row) {
  AddPeriodButtons("1 Weeks");
  state().period = 1;
  // Drops a click stored earlier, which the first ApplyPending would otherwise take as a choice.
  // The tested number is not reset, so the screen opens on the one the state holds.
  state().conjunction_click_x = model::kNoConjunctionClick;
  SetUpScreenFrame();
}

// Stores the position and leaves the tested number alone until ApplyPending. A click outside the
// columns clears the stored position and asks for no repaint, after which ChosenNumber falls back
// to the tested number.
void ConjunctionWindow::OnLeftButtonDown(platform::Point client) {
  if (model::ConjunctionNumberAt(client.x, client.y, Pool())) {
    state().conjunction_click_x = client.x;
    InvalidateChartArea();
  } else {
    state().conjunction_click_x = model::kNoConjunctionClick;
  }
}

// Prefers the stored click to the tested number, so that keys pressed before the next paint add
// up: a second arrow press steps from the result of the first and not from the number still on the
// screen.
int ConjunctionWindow::ChosenNumber() const {
  return model::ConjunctionClickNumber(state().conjunction_click_x, Pool())
      .value_or(state().tested_number);
}

int ConjunctionWindow::Pool() const { return app().store().game().pool; }

void ConjunctionWindow::Choose(int number) {
  // The left edge of the number's column.
  const model::NumberAxis axis = model::ConjunctionAxis(Pool());
  // The height 200 must stay inside the area that ConjunctionNumberAt accepts, since a miss would
  // clear the stored click instead of choosing the number.
  OnLeftButtonDown(platform::Point{axis.X(number) - axis.pitch / 2, 200});
}

// Returns false when the key yields no number, which tells the caller that the key was not used
// here.
bool ConjunctionWindow::OnKeyDown(platform::Key key) {
  const std::optional<int> number = keys_.Step(ChosenNumber(), key, Pool());
  if (number) Choose(*number);
  return number.has_value();
}

bool ConjunctionWindow::OnCharacter(char c) {
  if (!app::IsDigit(c)) return ScreenWindow::OnCharacter(c);
  // A digit counts as handled even when Type gives no number to choose; only other characters go
  // on to the base class.
  if (const int number = keys_.Type(c, Pool()); number > 0) Choose(number);
  return true;
}

// Round the chosen number's two digits below the chart.
platform::Rect ConjunctionWindow::KeyboardCursor() const {
  // The rectangle stays empty until the keys have been used, so a mouse user sees no cursor. After
  // that it spans 9 pixels from 5 left of the axis position: a position of 100 gives 95 to 104.
  if (!keys_.used()) return {};
  const int x = model::ConjunctionAxis(Pool()).X(ChosenNumber()) - 5;
  return platform::Rect{x, 362, x + 9, 393};
}

// The stored click is not cleared, so each later call sets the same number again. Code that sets
// the tested number by another route must clear the click, or this overwrites it.
void ConjunctionWindow::ApplyPending() {
  if (auto clicked = model::ConjunctionClickNumber(state().conjunction_click_x, Pool())) {
    state().tested_number = *clicked;
  }
}

void ConjunctionWindow::Paint(platform::DeviceContext& dc) {
  const int tested_number = state().tested_number;
  dc.SetBkColor(app::kLightGray);
  // The tested number stands out on the number axis: the background is kept for each number.
  const int pool = Pool();
  // The key names everything the background depends on, the tested number and the pool. Anything
  // else that changes the chrome must join the key, or an outdated picture could be shown.
  background().Paint(
      dc, app::ChromeKey(std::to_string(tested_number), pool),
      [tested_number, pool](platform::DeviceContext& layer) {
        app::BarChartPainter(layer, kLayout, pool).PaintChrome(app::kDarkRed, tested_number);
      });
  app::BarChartPainter chart(dc, kLayout, pool);

  const model::ConjunctionAnalysis analysis =
      model::AnalyzeConjunction(app().store(), tested_number, state().period);
  dc.SetTextColor(app::kDarkRed);
  if (!analysis.title.empty()) dc.TextOut(55, 3, analysis.title);
  PaintHeader(dc, analysis);
  PaintScale(dc, analysis);
  chart.PaintBars(analysis.bars, tested_number);
  if (state().chance_bands) PaintChance(dc, chart, analysis, app().store().game());
}

std::optional<int> ConjunctionWindow::NumberAt(platform::Point client) const {
  return model::ConjunctionNumberAt(client.x, client.y, Pool());
}

}  // namespace analyses
