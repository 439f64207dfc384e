/*
 * Drives the whole program through script lines and checks its main window, screen states, and
 * about and help dialogs. Each test builds its own ProgramFixture, sends commands with Do, and
 * reads the result as JSON from State or, for drawing, from CallsOf. In the windows array the main
 * window is at index 0 and an opened screen at index 1, and the dialog entry is null while no
 * dialog is open. FindItem, Grayed and MainMenuIds together let a test check the gray state of the
 * main menu in one loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/program_fixture.h"

namespace {

using nlohmann::json;
using test_support::ProgramFixture;

// Returns a pointer into the given menu, so the JSON it came from must outlive the result; null
// means that no item has the id.
const json* FindItem(const json& menu, int id) {
  for (const json& item : menu) {
    if (item["id"] == id) return &item;
  }
  return nullptr;
}

bool Grayed(const json& window, int id) {
  const json* item = FindItem(window["menu"], id);
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
  // missing item fails the test here even when the caller expects false.
  EXPECT_NE(item, nullptr) << "no menu item " << id;
  return item != nullptr && (*item)["grayed"].get<bool>();
}

std::vector<int> MainMenuIds() {
  // Item 12 opens the about dialog and 109 to 118 open the help dialogs, eleven ids in all.
  std::vector<int> ids = {12};
  for (int id = 109; id <= 118; ++id) ids.push_back(id);
  return ids;
}

TEST(StartUp, MainWindowHasItsButtonsMenuAndState) {
  ProgramFixture program;
  json state = program.State();
  EXPECT_EQ(state["screen_state"], 0);
  EXPECT_EQ(state["tested_number"], 1);
  EXPECT_EQ(state["period"], 0);
  ASSERT_EQ(state["windows"].size(), 1u);
  // This is a reference into state, so state must not be reassigned while main is in use.
  const json& main = state["windows"][0];
  EXPECT_EQ(main["caption"], "Tarvel 'Keldo' Lottery Analyzer");
  EXPECT_EQ(main["rect"], json({0, 0, 640, 480}));
  EXPECT_EQ(main["client"][2], 638);
  EXPECT_EQ(main["client"][3], 440);

  struct Button {
    int id;
    const char* text;
    int x, y, w, h;
  };
  // The order is part of the check, because buttons are compared by position: 1008 and 1007 come
  // before 1006. Sorting the table by id would break the test.
  const Button expected[] = {
      {1000, "Frequency Analyses", 10, 260, 229, 35},
      {1001, "Regression Analyses", 30, 295, 229, 35},
      {1002, "Conjunction Analyses", 50, 330, 229, 35},
      {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
      {1004, "Frequency Chart", 90, 400, 229, 35},
      {1005, "Patterns", 399, 260, 229, 35},
      {1008, "Skipping Habit Table", 379, 295, 229, 35},
      {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
      {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
      {1009, "Random Generator", 319, 400, 229, 35},
      {1010, "Exit Program", 259, 260, 120, 70},
  };
  // A fatal check, so that the loop below cannot index past the end of a shorter button list.
  ASSERT_EQ(main["buttons"].size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const json& b = main["buttons"][i];
    EXPECT_EQ(b["id"], expected[i].id);
    EXPECT_EQ(b["text"], expected[i].text);
    EXPECT_EQ(b["rect"], json({expected[i].x, expected[i].y, expected[i].w, expected[i].h}));
  }
  for (int id : MainMenuIds()) EXPECT_FALSE(Grayed(main, id)) << id;
}

TEST(StartUp, FirstRandomSetHoldsTenDistinctNumbers) {
  ProgramFixture program;
  // The set drops duplicates, so ten values with one repeated would leave a size of 9 and fail.
  std::set<int> numbers;
  const json state = program.State();
  for (const json& n : state["random_set"]) {
    EXPECT_GE(n.get<int>(), 1);
    EXPECT_LE(n.get<int>(), 70);
    numbers.insert(n.get<int>());
  }
  EXPECT_EQ(numbers.size(), 10u);
}

TEST(StartUp, MainWindowShowsTheTitlePicture) {
  ProgramFixture program;
  json calls = program.CallsOf("Tarvel 'Keldo' Lottery Analyzer");
  // The picture must be the one call recorded for the main window; a second paint would fail here.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], json({{"op", "bitmap"}, {"x", 206}, {"y", 55}, {"w", 227}, {"h", 140}}));
}

TEST(ScreenStates, OpeningAndLeavingAScreenGraysAndEnablesTheMainMenu) {
  ProgramFixture program;
  program.Do("press 1000\n");
  json state = program.State();
  EXPECT_EQ(state["screen_state"], 1);
  EXPECT_EQ(state["period"], 1);
  ASSERT_EQ(state["windows"].size(), 2u);
  EXPECT_EQ(state["windows"][1]["caption"], "Frequency Analyzer");
  // Each main menu item is grayed while a screen is open, and the same loop after leaving it
  // expects each one enabled again.
  for (int id : MainMenuIds()) EXPECT_TRUE(Grayed(state["windows"][0], id)) << id;

  program.Do("press 1013\n");
  state = program.State();
  EXPECT_EQ(state["screen_state"], 0);
  ASSERT_EQ(state["windows"].size(), 1u);
  for (int id : MainMenuIds()) EXPECT_FALSE(Grayed(state["windows"][0], id)) << id;
}

TEST(ScreenStates, MainButtonsAndExitProgramAreInertWhileAScreenIsOpen) {
  ProgramFixture program;
  program.Do("press 1000\n");
  // Move the screen aside by its caption, so that the main window's buttons can be reached.
  program.Do("drag 320 8 620 8\n");
  json state = program.State();
  // The drag runs from x 320 to 620, so a screen that opened at x 0 now starts at 300. If it had
  // not moved, the clicks below would hit the screen instead and prove nothing.
  ASSERT_EQ(state["windows"][1]["rect"][0], 300);
  // "Regression Analyses" at (30,295) and "Exit Program" at (259,260) in the main client area.
  program.Do("mouse 140 349\n");
  // Both clicks are left of x 300. With the main client area starting at y 39, this one lands at
  // client y 271, within the button's 260 to 330, and the one before at 310, within 295 to 330.
  program.Do("mouse 270 310\n");
  state = program.State();
  EXPECT_EQ(state["screen_state"], 1);
  EXPECT_EQ(state["windows"].size(), 2u);
  EXPECT_FALSE(program.app().desktop().quit());
}

TEST(ScreenStates, ExitProgramEndsTheProgramFromTheMainWindow) {
  ProgramFixture program;
  program.Do("press 1010\n");
  EXPECT_TRUE(program.desktop().quit());
}

TEST(About, ShowsTheAboutDialogAndClosesOnOk) {
  ProgramFixture program;
  program.Do("menu 12\n");
  json dialog = program.State()["dialog"];
  ASSERT_TRUE(dialog.is_object());
  // The trailing space belongs to the caption and is compared too.
  EXPECT_EQ(dialog["caption"], "About ");
  EXPECT_EQ(dialog["texts"],
            json({"Tarvel 'Keldo' Lottery Analyzer", "for MS-Windows 3.0 and Up"}));
  program.Do("press 1\n");
  EXPECT_TRUE(program.State()["dialog"].is_null());
}

// One help command, where it is given, and the caption and first text its dialog must show.
struct HelpCase {
  int screen_button;  // 0 for the main window
  int command;
  const char* caption;
  const char* first_text;
};

class HelpDialogs : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpDialogs, OpenWithTheirCaptionAndTextsAndChangeNothing) {
  const HelpCase& c = GetParam();
  ProgramFixture program;
  if (c.screen_button != 0) program.Do("press " + std::to_string(c.screen_button) + "\n");
  // Taken after the screen has opened, so the comparison at the end covers only what the dialog
  // changed.
  json before = program.State();
  program.Do("menu " + std::to_string(c.command) + "\n");
  json dialog = program.State()["dialog"];
  ASSERT_TRUE(dialog.is_object());
  EXPECT_EQ(dialog["caption"], c.caption);
  ASSERT_FALSE(dialog["texts"].empty());
  EXPECT_EQ(dialog["texts"][0], c.first_text);
  EXPECT_EQ(dialog["buttons"][0]["text"], "OK");
  // Enter must close the dialog just as pressing OK would, leaving the screen state and the window
  // count as they were.
  program.Do("key Enter\n");
  json after = program.State();
  EXPECT_TRUE(after["dialog"].is_null());
  EXPECT_EQ(after["screen_state"], before["screen_state"]);
  EXPECT_EQ(after["windows"].size(), before["windows"].size());
}

// Ten cases cover the main window's help commands. The last repeats 109 with the frequency screen
// open: the main menu's own item is grayed by then, yet the same dialog must appear.
INSTANTIATE_TEST_SUITE_P(
    MainAndFrequencyScreens, HelpDialogs,
    ::testing::Values(
        HelpCase{0, 109, "Frequency Analyses Help",
                 "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
        HelpCase{0, 110, "Regression Analyses Help",
                 "Analyze Frequency and Regression of Drawings during Indicated Period of Time."},
        HelpCase{0, 111, "Conjunction Analyses Help",
                 "Analyze how many Times Numbers were drawn with Particular Number during "
                 "Indicated Period of Time."},
        HelpCase{0, 112, "'OVERDUE' Chart Analyses Help",
                 "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                 "Future, if there is a Tendency for the Frequencies to become 'Equal'."},
        HelpCase{0, 113, "Frequency Chart Help",
                 "Analyze Number of Times Numbers were drawn from Sunday November 5, 1995 to "
                 "Selected Date."},
        HelpCase{0, 114, "'PATTERNS' Analyses Help",
                 "Analyze 'Patterns' composed from Past 6 Month Draws."},
        HelpCase{0, 115, "Enter New or Change Old Data Help",
                 "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
        HelpCase{0, 116, "Archives and Trend Graph Help",
                 "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
        HelpCase{0, 117, "Skipping Habit Table Help",
                 "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period "
                 "of Time."},
        HelpCase{0, 118, "Random Number Generator Help",
                 "Generate a Set of 2, 3, 4, 5, 6, 7, 8, 9, or 10 Random Numbers."},
        HelpCase{1000, 109, "Frequency Analyses Help",
                 "Analyze how many Times Numbers were drawn during Indicated Period of Time."}));

// A plain TEST may share the name HelpDialogs with the fixture class, because the parameterized
// cases are registered under the suite MainAndFrequencyScreens/HelpDialogs.
TEST(HelpDialogs, AModalDialogTakesAllInput) {
  ProgramFixture program;
  program.Do("menu 109\n");
  // A click on the main window's "Frequency Analyses" button below the dialog does nothing.
  program.Do("mouse 120 " + std::to_string(39 + 275) + "\n");
  // The click falls at client y 275, inside the button's 260 to 295, so a state of 0 shows that
  // the dialog kept it from the button.
  json state = program.State();
  EXPECT_EQ(state["screen_state"], 0);
  EXPECT_TRUE(state["dialog"].is_object());
}

}  // namespace
