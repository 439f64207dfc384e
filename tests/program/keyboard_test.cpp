// The program from the keyboard alone: F1 on each screen opens that screen's help, and the
// menu bar and the buttons answer the keys as they answer the mouse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/all_screens.h"
#include "resources/command_ids.h"
#include "resources/dialog_resources.h"
#include "support/program_fixture.h"

namespace {

std::string Press(int button) { return "press " + std::to_string(button) + "\n"; }

// The script lines that bring a screen to the front: its button on the main window, and for a
// screen over a date selector the selector's button, then the one that opens the screen.
std::string OpenScreen(const app::ScreenTable& table, const app::ScreenRow& row) {
  if (!row.second_level()) return Press(row.button->id);
  return OpenScreen(table, *table.Find(row.opened_over)) + Press(resources::kOpenSecondLevelButton);
}

TEST(Keyboard, FOneOpensTheFrontScreensHelp) {
  const app::ScreenTable table = program::AllScreens();
  for (const app::ScreenRow& row : table.rows()) {
    SCOPED_TRACE(row.caption);
    test_support::ProgramFixture program;
    program.Do(OpenScreen(table, row) + "key F1\n");
    const nlohmann::json state = program.State();
    ASSERT_TRUE(state["dialog"].is_object());
    EXPECT_EQ(state["dialog"]["name"], resources::HelpDialogFor(row.menu_help));
    program.Do("key Enter\n");
    EXPECT_TRUE(program.State()["dialog"].is_null());
  }
}

TEST(Keyboard, MenusAndButtonsWorkWithoutAMouse) {
  test_support::ProgramFixture program;
  // Tab to the second button of the main window, "Regression Analyses", and press it.
  program.Do("key Tab\nkey Tab\nkey Enter\n");
  EXPECT_EQ(program.State()["screen_state"], 2);
  // "Number to Test", row " 64 ... 70", its last item: number 70.
  program.Do("key F10\nkey Down\nkey Up\nkey Right\nkey Up\nkey Enter\n");
  EXPECT_EQ(program.State()["tested_number"], 70);
  // Shift+Tab from no focus reaches the last button, "Exit".
  program.Do("key Shift+Tab\nkey Space\n");
  EXPECT_EQ(program.State()["screen_state"], 0);
}

// Script lines for keys: "Tab*3 Enter 2 5" presses Tab three times, then Enter, then types 25.
std::string Keys(const std::string& keys) {
  std::string script;
  std::size_t from = 0;
  while (from < keys.size()) {
    std::size_t to = keys.find(' ', from);
    if (to == std::string::npos) to = keys.size();
    std::string key = keys.substr(from, to - from);
    int times = 1;
    if (const std::size_t star = key.find('*'); star != std::string::npos) {
      times = std::stoi(key.substr(star + 1));
      key.resize(star);
    }
    for (int i = 0; i < times; ++i) script += "key " + key + "\n";
    from = to + 1;
  }
  return script;
}

struct KeyCase {
  const char* what;
  std::string keys;
  const char* pointer;  // a JSON pointer into the state
  nlohmann::json expected;
};

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// From the main window, with nothing but keys.
TEST(Keyboard, KeySequencesReachWhatTheMouseReaches) {
  // Main window: the ninth button opens data entry's date selector; its fifth button steps to
  // the next draw, four Tabs round by the selector's calendar to "Enter/Change Data".
  const std::string to_selector = "Tab*9 Enter";
  const std::string to_new_draw = to_selector + " Tab*5 Enter Tab*4 Enter";
  std::string twenty_numbers;
  for (const int n :
       {3, 7, 12, 18, 21, 25, 30, 33, 38, 41, 44, 47, 50, 52, 55, 58, 61, 64, 67, 70}) {
    for (const char digit : std::to_string(n)) twenty_numbers += std::string(" ") + digit;
    twenty_numbers += " Space";
  }
  // Down column 0 (1 to 10), across, and up column 1 (20 to 11), each number toggled on.
  const std::string by_arrows =
      " Space" + Repeat(" Down Space", 9) + " Right Space" + Repeat(" Up Space", 9);
  const KeyCase cases[] = {
      {"F10 highlights the first title without opening it", "F10", "/keyboard/menu_title", 0},
      {"F10 opens nothing", "F10", "/open_menus", 0},
      {"Down opens it with the first item selected", "F10 Down", "/keyboard/menu_item", 0},
      {"Escape steps back to the title", "F10 Down Escape", "/keyboard/menu_title", 0},
      {"Escape twice leaves the bar", "F10 Down Escape Escape", "/keyboard/menu_title", nullptr},
      {"F10 Right Down Enter opens the Help menu's first topic", "F10 Right Down Enter",
       "/dialog/caption", "Frequency Analyses Help"},
      {"the entry grid's cursor starts on 1, hidden", to_new_draw, "/keyboard/cursor_shown", false},
      {"the arrows move the entry cursor down a column and across",
       to_new_draw + " Down Right Right", "/keyboard/cursor", 22},
      {"a typed number and Space toggle it, and the cursor goes there", to_new_draw + " 4 2 Space",
       "/keyboard/cursor", 42},
      {"twenty typed numbers are a valid draw, saved through Tab and Enter",
       to_new_draw + twenty_numbers + " Tab Enter", "/total_draws", 421},
      {"twenty numbers toggled by the arrows and Space are saved too",
       to_new_draw + by_arrows + " Tab Space", "/total_draws", 421},
      {"nineteen numbers are not saved", to_new_draw + " 5 Space" + by_arrows + " Tab Enter",
       "/total_draws", 420},
      {"Tab goes from the grid to the first push button", to_new_draw + " Tab", "/keyboard/button",
       1000},
      {"Shift+Tab goes back to the grid", to_new_draw + " Tab Shift+Tab", "/keyboard/button",
       nullptr},
      {"Right on the entry calendar goes to the new draw's day", to_selector + " Right",
       "/selected_date_text", "Sunday December 29, 1996"},
      {"then a day after it", to_selector + " Right Right", "/selected_date_text",
       "Monday December 30, 1996"},
      {"and Down a week after that", to_selector + " Right Right Down", "/selected_date_text",
       "Monday January  6, 1997"},
      {"never before the day after the last draw", to_selector + " Right Down Up Left",
       "/selected_date_text", "Sunday December 29, 1996"},
      {"Right steps the Conjunction number", "Tab*3 Enter Right Right", "/tested_number", 3},
      {"a typed number chooses the Conjunction number", "Tab*3 Enter 4 5", "/tested_number", 45},
      {"the cursor shows from the first key", "Tab*3 Enter Left", "/keyboard/cursor_shown", true},
      {"Left stops at 1", "Tab*3 Enter Left", "/tested_number", 1},
      {"Down steps the Patterns row", "Tab*6 Enter 6 9 Down", "/tested_number", 70},
      {"Up steps the Patterns row back", "Tab*6 Enter 1 2 Up", "/tested_number", 11},
      {"a typed number past 70 starts again", "Tab*6 Enter 7 5", "/tested_number", 5},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ProgramFixture program;
    program.Do(Keys(c.keys));
    EXPECT_EQ(program.State()[nlohmann::json::json_pointer(c.pointer)], c.expected);
  }
}

}  // namespace
