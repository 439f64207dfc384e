#pragma once

#include "app/screen_state.h"
#include "resources/command_ids.h"

namespace app {

class ScreenWindow;

// The one command table that every window answers: the screen openers and exits, the tested
// number and period, help and About, and the delivery of internal commands. Returns false for
// an id it does not know, which passes the command on to the parent.
bool RunSharedCommand(ScreenWindow& window, int id);

// The main window's button that opens screen 1..10, and the screen a button opens.
constexpr int ScreenButton(int screen_state) {
  return resources::kScreenButtons.first + screen_state - kFrequencyAnalyzerScreen;
}
constexpr int ScreenOfButton(int id) {
  return resources::kScreenButtons.Offset(id) + kFrequencyAnalyzerScreen;
}

}  // namespace app
