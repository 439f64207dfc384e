#include "app/shared_commands.h"

#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/command_ids.h"
#include "app/draw/invalidate_chart_area.h"
#include "app/main_window.h"
#include "resources/dialog_resources.h"

namespace app {
namespace {

constexpr int kChartSelector = 5;
constexpr int kEntrySelector = 7;
constexpr int kGraphSelector = 8;
constexpr int kSkipTable = 9;
constexpr int kFrequencyChart = 11;
constexpr int kTrendGraph = 12;
constexpr int kDataEntry = 13;

void SetMainMenuItems(platform::Window& main, bool enabled) {
  platform::Menu* menu = main.menu();
  if (menu == nullptr) return;
  menu->EnableItem(kAboutCommand, enabled);
  for (int id = kFirstMainHelpCommand; id <= kLastMainHelpCommand; ++id) {
    menu->EnableItem(id, enabled);
  }
}

void SetGoItems(platform::Window& selector, bool enabled) {
  platform::Menu* menu = selector.menu();
  if (menu == nullptr) return;
  for (int id : kGoItems) menu->EnableItem(id, enabled);
}

void SetItem(platform::Window& window, int id, bool enabled) {
  if (window.menu() != nullptr) window.menu()->EnableItem(id, enabled);
}

void OpenScreen(MainWindow& parent, int screen_state) {
  Application& app = parent.app();
  std::unique_ptr<MainWindow> screen = app.screens().Create(screen_state, app, parent);
  if (screen) app.desktop().MakeWindow(std::move(screen));
}

void ShowDialogResource(MainWindow& owner, std::string_view name) {
  const platform::DialogTemplate* dialog = resources::FindDialogTemplate(name);
  if (dialog == nullptr) {
    // Dialogs are compiled in; a missing one is a build defect.
    std::fprintf(stderr, "keldo-analyzer: dialog resource \"%.*s\" is missing\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
  }
  owner.app().desktop().ShowDialog(*dialog, owner);
}

void EnterChildScreen(MainWindow& main, int button) {
  if (main.state().screen_state != kMainScreen) return;
  SetMainMenuItems(main, false);
  OpenScreen(main, button - kFirstScreenButton + 1);
}

void ExitProgram(MainWindow& main) {
  if (main.state().screen_state == kMainScreen) main.Close();
}

void LeaveFirstLevel(MainWindow& screen) {
  AnalyzerState& state = screen.state();
  if (state.screen_state >= kFirstSecondLevelScreen) return;
  if (screen.parent() != nullptr) SetMainMenuItems(*screen.parent(), true);
  state.screen_state = kMainScreen;
  screen.Close();
}

void OpenSecondLevel(MainWindow& selector) {
  switch (selector.state().screen_state) {
    case kChartSelector:
      SetItem(selector, kChartSelectorHelp, false);
      SetGoItems(selector, false);
      OpenScreen(selector, kFrequencyChart);
      break;
    case kEntrySelector:
      SetItem(selector, kEntrySelectorHelp, false);
      OpenScreen(selector, kDataEntry);
      break;
    case kGraphSelector:
      SetItem(selector, kGraphSelectorHelp, false);
      SetGoItems(selector, false);
      OpenScreen(selector, kTrendGraph);
      break;
    default:
      break;
  }
}

void LeaveSecondLevel(MainWindow& screen) {
  AnalyzerState& state = screen.state();
  platform::Window* selector = screen.parent();
  if (state.screen_state < kFirstSecondLevelScreen || selector == nullptr) return;
  SetGoItems(*selector, true);
  switch (state.screen_state) {
    case kFrequencyChart:
      state.screen_state = kChartSelector;
      SetItem(*selector, kChartSelectorHelp, true);
      break;
    case kTrendGraph:
      state.screen_state = kGraphSelector;
      SetItem(*selector, kGraphSelectorHelp, true);
      break;
    case kDataEntry:
      state.screen_state = kEntrySelector;
      SetItem(*selector, kEntrySelectorHelp, true);
      break;
    default:
      break;
  }
  screen.Close();
}

// After the tested number or the period changed: the skipping table recounts at once, every
// other screen repaints its chart area.
void RedrawForNewSelection(MainWindow& window) {
  if (window.state().screen_state == kSkipTable) {
    window.app().SendInternalCommand(kRedrawSkipTable);
  } else {
    InvalidateChartArea(window);
  }
}

void StepTestedNumber(MainWindow& window, int step) {
  int& number = window.state().tested_number;
  number += step;
  if (number < 1) number = 70;
  if (number > 70) number = 1;
  RedrawForNewSelection(window);
}

}  // namespace

bool RunSharedCommand(MainWindow& window, int id) {
  AnalyzerState& state = window.state();
  if (id >= kFirstScreenButton && id <= kLastScreenButton) {
    EnterChildScreen(window, id);
  } else if (id == kExitProgramButton) {
    ExitProgram(window);
  } else if (id == kLeaveFirstLevelButton) {
    LeaveFirstLevel(window);
  } else if (id == kOpenSecondLevelButton) {
    if (state.screen_state < kFirstSecondLevelScreen) OpenSecondLevel(window);
  } else if (id == kLeaveSecondLevelButton) {
    LeaveSecondLevel(window);
  } else if (id == kNumberDownButton || id == kNumberUpButton) {
    StepTestedNumber(window, id == kNumberUpButton ? 1 : -1);
  } else if (id >= kFirstNumberCommand && id <= kLastNumberCommand) {
    state.tested_number = id - 600;
    RedrawForNewSelection(window);
  } else if (id >= kFirstPeriodCommand && id <= kLastPeriodCommand) {
    state.period = id - 100;
    RedrawForNewSelection(window);
  } else if (id >= kFirstPeriodButton && id <= kLastPeriodButton) {
    state.period = id - 1016;
    InvalidateChartArea(window);
  } else if (id == kAboutCommand) {
    ShowDialogResource(window, "ABOUT");
  } else if (auto help = resources::HelpDialogFor(id); !help.empty()) {
    ShowDialogResource(window, help);
  } else if (id >= kRedrawDatePanel && id <= kApplyEntryClick) {
    window.OnInternalCommand(id);
  } else {
    return false;
  }
  return true;
}

}  // namespace app
