#include "app/shared_commands.h"

#include "app/application.h"
#include "app/command_table.h"
#include "app/screen_window.h"
#include "resources/command_ids.h"
#include "resources/dialog_resources.h"

namespace app {
namespace {

using resources::CommandRange;
using resources::OneCommand;

void EnableItems(platform::Window& window, CommandRange ids, bool enabled) {
  platform::Menu* menu = window.menu();
  if (menu == nullptr) return;
  for (int id = ids.first; id <= ids.last; ++id) menu->EnableItem(id, enabled);
}

void SetMainMenuItems(platform::Window& main, const ScreenTable& screens, bool enabled) {
  EnableItems(main, OneCommand(resources::kAboutCommand), enabled);
  for (const ScreenRow& row : screens.rows()) {
    if (row.help_command != 0) EnableItems(main, OneCommand(row.help_command), enabled);
  }
  // The program's own commands would change the store under the open screen; the chance band
  // and the help change no store.
  if (platform::Menu* system = main.system_menu()) {
    for (platform::MenuItem& item : system->items()) {
      if (item.id != platform::kSystemCloseCommand && item.id != resources::kChanceBandsCommand &&
          item.id != resources::kHelpOnCommandsCommand) {
        item.grayed = !enabled;
      }
    }
  }
}

// The "Go Back" and "Go Forward" items of the chart and graph selectors.
void SetGoItems(platform::Window& selector, bool enabled) {
  EnableItems(selector, resources::kGoBackCommands, enabled);
  EnableItems(selector, resources::kGoForwardCommands, enabled);
}

void OpenScreen(ScreenWindow& parent, int screen_state) {
  Application& app = parent.app();
  std::unique_ptr<ScreenWindow> screen = app.screens().Create(screen_state, app, parent);
  if (screen) app.desktop().MakeWindow(std::move(screen));
}

void ShowDialogResource(ScreenWindow& owner, std::string_view name) {
  owner.app().desktop().ShowDialog(resources::DialogResource(name), owner);
}

void EnterChildScreen(ScreenWindow& main, const ScreenRow& row) {
  if (main.state().screen_state != kMainScreen) return;
  SetMainMenuItems(main, main.app().screens(), false);
  OpenScreen(main, row.state);
}

void ExitProgram(ScreenWindow& main, int /*id*/) {
  if (main.state().screen_state == kMainScreen) main.Close();
}

void LeaveFirstLevel(ScreenWindow& screen, int /*id*/) {
  AnalyzerState& state = screen.state();
  if (screen.app().screens().IsSecondLevel(state.screen_state)) return;
  if (screen.parent() != nullptr) {
    SetMainMenuItems(*screen.parent(), screen.app().screens(), true);
  }
  state.screen_state = kMainScreen;
  screen.app().UpdateSystemMenu();
  screen.Close();
}

// While a second-level screen is open, its selector beneath grays its own help item and its
// "Go Back" and "Go Forward" items (where it has them).
void SetSelectorItems(platform::Window& selector, const ScreenRow& selector_row, bool enabled) {
  EnableItems(selector, OneCommand(selector_row.menu_help), enabled);
  SetGoItems(selector, enabled);
}

void OpenSecondLevel(ScreenWindow& selector, int /*id*/) {
  const ScreenTable& screens = selector.app().screens();
  const int screen_state = selector.state().screen_state;
  const ScreenRow* screen = screens.OpenedOver(screen_state);
  const ScreenRow* selector_row = screens.Find(screen_state);
  if (screen == nullptr || selector_row == nullptr) return;
  SetSelectorItems(selector, *selector_row, false);
  OpenScreen(selector, screen->state);
}

void LeaveSecondLevel(ScreenWindow& screen, int /*id*/) {
  const ScreenTable& screens = screen.app().screens();
  AnalyzerState& state = screen.state();
  platform::Window* selector = screen.parent();
  const ScreenRow* row = screens.Find(state.screen_state);
  if (row == nullptr || !row->second_level() || selector == nullptr) return;
  state.screen_state = row->opened_over;
  if (const ScreenRow* selector_row = screens.Find(row->opened_over)) {
    SetSelectorItems(*selector, *selector_row, true);
  }
  screen.Close();
}

// After the tested number or the period changed: the skipping table recounts at once, every
// other screen repaints its chart area.
void RedrawForNewSelection(ScreenWindow& window) {
  if (window.state().screen_state == kSkippingHabitScreen) {
    window.app().SendInternalCommand(resources::kRedrawSkipTable);
  } else {
    window.InvalidateChartArea();
  }
}

void StepTestedNumber(ScreenWindow& window, int id) {
  int& number = window.state().tested_number;
  number += id == resources::kNumberUpButton ? 1 : -1;
  const int pool = window.app().store().game().pool;
  if (number < 1) number = pool;
  if (number > pool) number = 1;
  RedrawForNewSelection(window);
}

void SetTestedNumber(ScreenWindow& window, int id) {
  window.state().tested_number = resources::kNumberCommands.Offset(id) + 1;
  RedrawForNewSelection(window);
}

void SetPeriodFromMenu(ScreenWindow& window, int id) {
  window.state().period = resources::kPeriodCommands.Offset(id) + 1;
  RedrawForNewSelection(window);
}

void SetPeriodFromButton(ScreenWindow& window, int id) {
  window.state().period = resources::kPeriodButtons.Offset(id) + 1;
  window.InvalidateChartArea();
}

void ShowAbout(ScreenWindow& window, int /*id*/) { ShowDialogResource(window, "ABOUT"); }

void ShowHelp(ScreenWindow& window, int id) {
  ShowDialogResource(window, resources::HelpDialogFor(id));
}

// An internal command is meant for the screen in front; one that screen does not own ends here
// rather than reaching the screens beneath.
void DropInternalCommand(ScreenWindow& /*window*/, int /*id*/) {}

using SharedCommand = CommandEntry<void (*)(ScreenWindow&, int)>;

constexpr SharedCommand kSharedCommands[] = {
    {OneCommand(resources::kExitProgramButton), &ExitProgram},
    {OneCommand(resources::kLeaveFirstLevelButton), &LeaveFirstLevel},
    {OneCommand(resources::kOpenSecondLevelButton), &OpenSecondLevel},
    {OneCommand(resources::kLeaveSecondLevelButton), &LeaveSecondLevel},
    {{resources::kNumberDownButton, resources::kNumberUpButton}, &StepTestedNumber},
    {resources::kNumberCommands, &SetTestedNumber},
    {resources::kPeriodCommands, &SetPeriodFromMenu},
    {resources::kPeriodButtons, &SetPeriodFromButton},
    {OneCommand(resources::kAboutCommand), &ShowAbout},
    {resources::kInternalCommands, &DropInternalCommand},
};

}  // namespace

bool RunSharedCommand(ScreenWindow& window, int id) {
  if (const ScreenRow* row = window.app().screens().FindByButton(id)) {
    EnterChildScreen(window, *row);
    return true;
  }
  // Every help item, of the main menu or of a screen's, shows the dialog of its topic.
  if (!resources::HelpDialogFor(id).empty()) {
    ShowHelp(window, id);
    return true;
  }
  return RunCommand(kSharedCommands, window, id);
}

}  // namespace app
