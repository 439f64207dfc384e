/*
 * Gives screens their common frame, bottom buttons and handling of keys, right clicks and
 * commands. Building a window from its row makes that screen the current one in the shared state;
 * SetUpScreenFrame later loads the menu the row named. Commands go to the shared table, and right
 * clicks depend on the NumberAt a screen overrides.
 */
#include "app/screen_window.h"

#include "app/application.h"
#include "app/draw/colors.h"
#include "app/shared_commands.h"
#include "model/random_set.h"
#include "model/recent_period.h"
#include "resources/command_ids.h"
#include "resources/menu_resources.h"

namespace app {

// Without a row, screen_ stays kMainScreen, menu_ stays empty and the shared state is untouched.
ScreenWindow::ScreenWindow(Application& app, platform::Window* parent, std::string caption)
    : platform::Window(parent, std::move(caption)), app_(app) {}

ScreenWindow::ScreenWindow(Application& app, platform::Window& parent, const ScreenRow& row)
    : ScreenWindow(app, &parent, std::string(row.caption)) {
  state().screen_state = row.state;
  // The shared screen_state moves on when another screen opens over this one; screen_ does not, so
  // background() keeps finding this window's own layer.
  screen_ = row.state;
  // menu_ is only a view, so the row's menu text must outlive the window.
  menu_ = row.menu;
  // A number tested on a game of a larger pool is none of this one's.
  if (state().tested_number > app.store().game().pool) state().tested_number = 1;
}

StaticLayer& ScreenWindow::background() { return app_.KeptBackground(screen_); }

AnalyzerState& ScreenWindow::state() const { return app_.state(); }

bool ScreenWindow::OnCharacter(char c) {
  if (c == 'c' || c == 'C') {
    // A cursor with an empty rectangle or an item below 1 stands on no number, so the tested
    // number is used.
    const bool on_cursor = !KeyboardCursor().IsEmpty() && KeyboardCursorItem() > 0;
    app().ShowNumberCard(on_cursor ? KeyboardCursorItem() : state().tested_number);
    return true;
  }
  if ((c != 'b' && c != 'B') || !app().screens().ChartsCounts(state().screen_state)) {
    return false;
  }
  app().ToggleChanceBands();
  return true;
}

void ScreenWindow::OnRightButtonDown(platform::Point client) {
  if (const std::optional<int> number = NumberAt(client)) app().ShowNumberCard(*number);
}

std::optional<int> ScreenWindow::NumberAt(platform::Point) const { return std::nullopt; }

bool ScreenWindow::OnCommand(int id) { return RunSharedCommand(*this, id); }

void ScreenWindow::SetUpScreenFrame() {
  SetStyle(platform::WindowStyle{.caption = true, .system_menu = false, .minimize_box = false});
  SetPosition(0, 0);
  SetSize(640, 480);
  const data::Game& game = app().store().game();
  AttachMenu(resources::LoadMenuResource(
      menu_, resources::MenuNumbers{.pool = game.pool,
                                    .most_generated = model::MostGenerated(game),
                                    .periods_in_draws = model::PeriodsInDraws(game)}));
}

void ScreenWindow::AddPeriodButtons(std::string last_period_caption) {
  const bool in_draws = model::PeriodsInDraws(app().store().game());
  for (int period = 1; period <= 4; ++period) {
    // The buttons touch: period 3 starts at 7 + 104 * 2 = 215, and period 4 ends at 423, where the
    // fifth begins.
    AddButton(resources::PeriodButton(period), model::PeriodButtonText(period, in_draws),
              7 + 104 * (period - 1), 395, 104, 40);
  }
  // The caller's caption is used only when the game's periods are not counted in draws.
  AddButton(resources::PeriodButton(5),
            in_draws ? model::PeriodButtonText(5, true) : std::move(last_period_caption), 423, 395,
            104, 40);
  AddButton(resources::kLeaveFirstLevelButton, "Exit", 527, 395, 105, 40);
}

void ScreenWindow::AddNumberButtons(std::string down_caption, int exit_id) {
  AddButton(resources::kNumberDownButton, std::move(down_caption), 7, 395, 208, 40);
  AddButton(resources::kNumberUpButton, "Number UP", 215, 395, 208, 40);
  // One pixel wider than the other two, so the row ends at 632 as the period row does.
  AddButton(exit_id, "Exit", 423, 395, 209, 40);
}

platform::DeviceContext ScreenWindow::RedrawContext() {
  platform::DeviceContext dc = GetDC();
  dc.SetBkColor(kLightGray);
  return dc;
}

}  // namespace app
