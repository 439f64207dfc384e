// What the six recent-draw screens opened from the main window share: how they open and close,
// and the tested number that carries over from one to the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::Button;
using test_support::HasText;
using test_support::ProgramFixture;

// One screen as seen from outside: the main window button that opens it, the state number it
// reports, and the caption, help command and buttons its window must show. The buttons are
// compared by position, so their order counts.
struct ScreenCase {
  int main_button;
  int screen_state;
  const char* caption;
  int help_command;
  std::vector<Button> buttons;
};

// Searches the items listed directly in the window's menu; items nested inside another item are
// not looked at.
bool HasMenuItem(const json& window, int id) {
  const json& menu = window["menu"];
  return std::any_of(menu.begin(), menu.end(), [id](const json& item) { return item["id"] == id; });
}

class RecentScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RecentScreens, OpenOverTheMainWindowAndExitBackToIt) {
  const ScreenCase& c = GetParam();
  ProgramFixture program;
  program.Do("press " + std::to_string(c.main_button) + "\n");
  json state = program.State();
  EXPECT_EQ(state["screen_state"], c.screen_state);
  // The main window stays open as the first entry, so the new screen is the second. A wrong count
  // ends the test, because the next line indexes that second entry.
  ASSERT_EQ(state["windows"].size(), 2u);
  const json& screen = state["windows"][1];
  EXPECT_EQ(screen["caption"], c.caption);
  EXPECT_EQ(screen["rect"], json({0, 0, 640, 480}));
  EXPECT_TRUE(screen["focus"].get<bool>());
  EXPECT_TRUE(HasMenuItem(screen, c.help_command));
  // Ends the test on a mismatch too, since the loop uses one index for both lists.
  ASSERT_EQ(screen["buttons"].size(), c.buttons.size());
  for (std::size_t i = 0; i < c.buttons.size(); ++i) {
    const Button& b = c.buttons[i];
    EXPECT_EQ(screen["buttons"][i]["id"], b.id);
    EXPECT_EQ(screen["buttons"][i]["text"], b.text);
    // The rectangle is position and size, not two corners.
    EXPECT_EQ(screen["buttons"][i]["rect"], json({b.x, b.y, b.w, b.h}));
  }
  EXPECT_FALSE(program.CallsOf(c.caption).empty()) << "the screen was not painted";

  // 1013 is Exit on all six screens, so one press serves every case. State 0 with a single window
  // means that the main window is back.
  program.Do("press 1013\n");
  state = program.State();
  EXPECT_EQ(state["screen_state"], 0);
  EXPECT_EQ(state["windows"].size(), 1u);
}

// The numbers follow the opening button: the state is the button less 999 and the help command the
// button less 891, so 1005 gives 6 and 114. The buttons fill the strip from x 7 to 632 without
// gaps, and the last one takes the odd pixels: five of width 104 reach 527, which leaves 105 for
// Exit.
INSTANTIATE_TEST_SUITE_P(
    SixScreens, RecentScreens,
    ::testing::Values(ScreenCase{1001,
                                 2,
                                 "Regression Analyzer",
                                 110,
                                 {{1015, "Number DOWN", 7, 395, 208, 40},
                                  {1016, "Number UP", 215, 395, 208, 40},
                                  {1013, "Exit", 423, 395, 209, 40}}},
                      ScreenCase{1002,
                                 3,
                                 "Conjunction Analyzer",
                                 111,
                                 {{1017, "6 Months", 7, 395, 104, 40},
                                  {1018, "3 Months", 111, 395, 104, 40},
                                  {1019, "6 Weeks", 215, 395, 104, 40},
                                  {1020, "3 Weeks", 319, 395, 104, 40},
                                  {1021, "1 Weeks", 423, 395, 104, 40},
                                  {1013, "Exit", 527, 395, 105, 40}}},
                      ScreenCase{
                          1003, 4, "'OVERDUE' Chart", 112, {{1013, "Exit", 7, 395, 625, 40}}},
                      ScreenCase{1005, 6, "Patterns", 114, {{1013, "Exit", 7, 395, 625, 40}}},
                      ScreenCase{1008,
                                 9,
                                 "Skipping Habit Table",
                                 117,
                                 {{1015, "Number DN", 7, 395, 208, 40},
                                  {1016, "Number UP", 215, 395, 208, 40},
                                  {1013, "Exit", 423, 395, 209, 40}}},
                      ScreenCase{1009,
                                 10,
                                 "Random Numbers Generator",
                                 118,
                                 {{1022, "Generate New Random Numbers", 7, 386, 410, 50},
                                  {1013, "Exit", 417, 386, 215, 50}}}));

TEST(TestedNumber, ANumberClickedOnTheConjunctionScreenIsWhereTheOthersStart) {
  ProgramFixture program;
  // Number 37's column spans x 332..339.
  program.Do("press 1002\nclick 335 200\npress 1013\n");
  // Read after Exit, so the number has to outlive the screen on which it was clicked.
  EXPECT_EQ(program.State()["tested_number"], 37);

  program.Do("press 1001\n");
  EXPECT_TRUE(HasText(program.CallsOf("Regression Analyzer"), "610,3:37"));
  program.Do("press 1013\npress 1005\n");
  // The screens pad the number differently: one blank follows it here, two on the skipping table
  // and none on the other two.
  EXPECT_TRUE(HasText(program.CallsOf("Patterns"), "604,3:37 "));
  program.Do("press 1013\npress 1008\n");
  EXPECT_TRUE(HasText(program.CallsOf("Skipping Habit Table"), "610,7:37  "));
  program.Do("press 1013\npress 1002\n");
  EXPECT_TRUE(HasText(program.CallsOf("Conjunction Analyzer"), "440,3:37"));
  // Opening and leaving the other screens must not have changed the number.
  EXPECT_EQ(program.State()["tested_number"], 37);
}

}  // namespace
