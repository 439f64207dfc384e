// The program from the keyboard alone: F1 on each screen opens that screen's help, and the
// menu bar and the buttons answer the keys as they answer the mouse.

#include <gtest/gtest.h>

#include <string>

#include "resources/dialog_resources.h"
#include "support/program_fixture.h"

namespace {

struct ScreenHelp {
  const char* open;  // the script lines that bring the screen to the front
  int help_command;  // the command of the screen's Help menu item
};

TEST(Keyboard, FOneOpensTheFrontScreensHelp) {
  const ScreenHelp screens[] = {
      {"press 1000\n", 109},
      {"press 1001\n", 110},
      {"press 1002\n", 111},
      {"press 1003\n", 112},
      {"press 1004\n", 1131},
      {"press 1004\npress 1023\n", 1132},
      {"press 1005\n", 114},
      {"press 1006\n", 1151},
      {"press 1006\npress 1023\n", 1152},
      {"press 1007\n", 1161},
      {"press 1007\npress 1023\n", 1162},
      {"press 1008\n", 117},
      {"press 1009\n", 118},
  };
  for (const ScreenHelp& screen : screens) {
    test_support::ProgramFixture program;
    program.Do(std::string(screen.open) + "key F1\n");
    const nlohmann::json state = program.State();
    ASSERT_TRUE(state["dialog"].is_object()) << screen.open;
    EXPECT_EQ(state["dialog"]["name"], resources::HelpDialogFor(screen.help_command))
        << screen.open;
    program.Do("key Enter\n");
    EXPECT_TRUE(program.State()["dialog"].is_null()) << screen.open;
  }
}

TEST(Keyboard, MenusAndButtonsWorkWithoutAMouse) {
  test_support::ProgramFixture program;
  // Tab to the second button of the main window, "Regression Analyses", and press it.
  program.Do("key Tab\nkey Tab\nkey Enter\n");
  EXPECT_EQ(program.State()["screen_state"], 2);
  // "Number to Test", row " 64 ... 70", its last item: number 70.
  program.Do("key F10\nkey Up\nkey Right\nkey Up\nkey Enter\n");
  EXPECT_EQ(program.State()["tested_number"], 70);
  // Shift+Tab from no focus reaches the last button, "Exit".
  program.Do("key Shift+Tab\nkey Space\n");
  EXPECT_EQ(program.State()["screen_state"], 0);
}

}  // namespace
