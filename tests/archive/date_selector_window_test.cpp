/*
 * Drives the complete program by short scripts and checks the three date selector windows from
 * outside. Each script presses buttons, picks menu items, drags or clicks, and the tests then read
 * the program's state as JSON or the drawing calls made for one window. One table describes what
 * is expected of each selector, and the parameterised tests run once per row. Separate tests cover
 * leaving and reopening a selector, and the help dialogs of the selectors and of the screens
 * opened from them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace archive::testing {
namespace {

using nlohmann::json;
using test_support::AllGrayed;
using test_support::Button;
using test_support::Has;
using test_support::HasFrame;
using test_support::kBlack;
using test_support::kBlue;
using test_support::kDarkBlue;
using test_support::kGoItems;
using test_support::kMagenta;
using test_support::kRed;
using test_support::kYellow;
using test_support::Line;
using test_support::ProgramFixture;
using test_support::ReadPanel;
using test_support::Text;
using test_support::WindowOf;

// Expected values for one selector. The covering fields describe the screen that button 1023 opens
// on top of it, and the last field lists the selector's menu items that must be grayed until that
// screen closes.
struct SelectorCase {
  int main_button;
  int screen_state;
  const char* caption;
  std::vector<Button> buttons;  // in the order they are created
  std::vector<int> menu;        // every item id, in menu order
  // A complete expected text call with position, wording and color, so it can be looked up among
  // the window's calls as it is.
  json prompt;
  int covering_state;
  const char* covering_caption;
  std::vector<int> grayed_while_covered;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter. It
// must stay in the namespace of SelectorCase to be found.
void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.caption; }

// The chart and graph selectors differ only in the caption of button 1023. The order matters,
// because the buttons are compared index by index with those of the window.
std::vector<Button> ArchiveButtons(const char* view) {
  return {{1023, view, 318, 310, 310, 60},
          {1013, "Exit", 318, 370, 310, 60},
          {1024, "1 Draw Back", 10, 310, 150, 40},
          {1026, "8 Draws Back", 10, 350, 150, 40},
          {1028, "First Entered Draw", 10, 390, 150, 40},
          {1025, "1 Draw Ahead", 160, 310, 150, 40},
          {1027, "8 Draws Ahead", 160, 350, 150, 40},
          {1029, "Last Entered Draw", 160, 390, 150, 40}};
}

// Works on a copy, leaving the shared list unchanged. The help item goes last because the menu is
// compared in order.
std::vector<int> WithGoItems(int help) {
  std::vector<int> ids = kGoItems;
  ids.push_back(help);
  return ids;
}

// The entry selector has no button 1028. Its button 1029 starts at x 10 and is 300 wide, which
// spans both columns of navigation buttons.
std::vector<SelectorCase> Selectors() {
  return {
      {1004, 5, "Frequency Chart - Select Date", ArchiveButtons("View Chart"), WithGoItems(1131),
       Text(330, 290, "Select End-Date for the Chart using Calendar", kDarkBlue), 11,
       "Frequency Chart", WithGoItems(1131)},
      {1006,
       7,
       "Enter New or Change Old Data - Select Date",
       {{1023, "Enter/Change Data", 318, 310, 310, 60},
        {1013, "Exit", 318, 370, 310, 60},
        {1024, "1 Draw Back", 10, 310, 150, 40},
        {1026, "8 Draws Back", 10, 350, 150, 40},
        {1025, "1 Draw Ahead", 160, 310, 150, 40},
        {1027, "8 Draws Ahead", 160, 350, 150, 40},
        {1029, "Last Entered Draw", 10, 390, 300, 40}},
       {1151},
       Text(350, 290, "Please use Calendar to Select the Date", kDarkBlue),
       13,
       "Enter New Data",
       {1151}},
      {1007, 8, "Archives - Trend Graph Select Date", ArchiveButtons("View Graph"),
       WithGoItems(1161),
       Text(324, 290, "Select Start-Date for the Graph using Calendar", kDarkBlue), 12,
       "Trend Graph", WithGoItems(1161)},
  };
}

class DateSelectors : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(DateSelectors, OpenWithTheirButtonsAndMenu) {
  const SelectorCase& c = GetParam();
  ProgramFixture program;
  program.Do("press " + std::to_string(c.main_button) + "\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], c.screen_state);
  const json* window = WindowOf(state, c.caption);
  // A fatal check is needed because the pointer is dereferenced in the next step. The size check
  // below likewise protects the indexing in the loop.
  ASSERT_NE(window, nullptr);
  EXPECT_EQ((*window)["rect"], json({0, 0, 640, 480}));
  ASSERT_EQ((*window)["buttons"].size(), c.buttons.size());
  for (std::size_t i = 0; i < c.buttons.size(); ++i) {
    const Button& b = c.buttons[i];
    EXPECT_EQ((*window)["buttons"][i]["id"], b.id);
    EXPECT_EQ((*window)["buttons"][i]["text"], b.text);
    EXPECT_EQ((*window)["buttons"][i]["rect"], json({b.x, b.y, b.w, b.h})) << b.text;
  }
  std::vector<int> menu;
  for (const json& item : (*window)["menu"]) menu.push_back(item["id"]);
  EXPECT_EQ(menu, c.menu);
  EXPECT_TRUE(AllGrayed(*window, c.menu, false));
}

TEST_P(DateSelectors, PaintDrawsThePanelAndEndsWithItsRedraw) {
  const SelectorCase& c = GetParam();
  ProgramFixture program;
  program.Do("press " + std::to_string(c.main_button) + "\n");
  const json calls = program.CallsOf(c.caption);
  // Stops the test before calls.back(), which must not be used on an empty array.
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(HasFrame(calls, 1, 1, 636, 438, 3, kRed));
  EXPECT_TRUE(HasFrame(calls, 5, 5, 313, 434, 3, kMagenta));
  EXPECT_TRUE(HasFrame(calls, 313, 5, 632, 434, 3, kMagenta));
  EXPECT_TRUE(Has(calls, Text(330, 60, "Tarvel 'Keldo' Lottery Numbers Drawn on:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, c.prompt));
  // These are the first and last of the twenty number boxes, five to a row and 40 apart: 374 + 4 *
  // 40 = 534 and 125 + 3 * 40 = 245.
  EXPECT_TRUE(HasFrame(calls, 374, 125, 410, 161, 3, kBlue));
  EXPECT_TRUE(HasFrame(calls, 534, 245, 570, 281, 3, kBlue));
  // The outer columns run up through the title band; the inner ones start at the weekdays.
  EXPECT_TRUE(Has(calls, Line(20, 14, 20, 301, 2, "solid", kBlue)));
  EXPECT_TRUE(Has(calls, Line(300, 14, 300, 301, 2, "solid", kBlue)));
  EXPECT_TRUE(Has(calls, Line(140, 50, 140, 300, 2, "solid", kBlue)));
  EXPECT_TRUE(Has(calls, Line(21, 14, 300, 14, 2, "solid", kBlue)));
  EXPECT_TRUE(Has(calls, Line(21, 302, 300, 302, 2, "solid", kBlue)));
  // Seven weekday columns of 40 pixels lie between x 20 and x 300, so the last heading stands at
  // 27 + 6 * 40 = 267.
  EXPECT_TRUE(Has(calls, Text(27, 60, "Sun", kYellow)));
  EXPECT_TRUE(Has(calls, Text(267, 60, "Sat", kYellow)));
  EXPECT_EQ(ReadPanel(calls).numbers.size(), 20u);
  // The panel's redraw comes last: its patch, then the date, and the last box closes the paint.
  EXPECT_EQ(calls.back()["x"], 541);
  EXPECT_EQ(calls.back()["y"], 256);
  EXPECT_EQ(calls.back()["color"], kBlack);
}

TEST_P(DateSelectors, NavigationDoesNothingWhileAScreenLiesOverTheSelector) {
  const SelectorCase& c = GetParam();
  ProgramFixture program;
  // The step back takes the chart and entry selectors off draw 419, so that the jump to the last
  // draw at the end of the test is a visible change. The graph selector opens on draw 0 and stays
  // there.
  program.Do("press " + std::to_string(c.main_button) + "\npress 1024\npress 1023\n");
  json state = program.State();
  ASSERT_EQ(state["screen_state"], c.covering_state);
  const json* selector = WindowOf(state, c.caption);
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(AllGrayed(*selector, c.grayed_while_covered, true));
  const json selected_draw = state["selected_draw"];

  // Move the covering screen aside and click the selector's "1 Draw Back", "8 Draws Ahead"
  // and "Last Entered Draw" in desktop coordinates.
  program.Do("drag 320 8 620 8\n");
  // Takes the calls recorded so far, so that the check for an untouched selector sees only what
  // the clicks below cause.
  program.Calls();
  // Both values must be read before state is assigned again, because selector points into it. The
  // selected draw was copied for the same reason.
  const int left = (*selector)["client"][0];
  const int top = (*selector)["client"][1];
  for (const Button& b : c.buttons) {
    if (b.id == 1024 || b.id == 1027 || b.id == 1029) {
      // Clicks the middle of the button. For button 1024 that is 10 + 75 = 85 across and 310 + 20
      // = 330 down from the client corner.
      program.Do("mouse " + std::to_string(left + b.x + b.w / 2) + " " +
                 std::to_string(top + b.y + b.h / 2) + "\n");
    }
  }
  state = program.State();
  EXPECT_EQ(state["screen_state"], c.covering_state);
  EXPECT_EQ(state["selected_draw"], selected_draw);
  // The selector must not even repaint, so a click that left the draw alone but redrew the panel
  // would fail here.
  EXPECT_TRUE(program.CallsOf(c.caption).empty());

  // Leaving the covering screen gives the selector its menu and its navigation back.
  program.Do("drag 620 8 320 8\npress 1012\n");
  state = program.State();
  EXPECT_EQ(state["screen_state"], c.screen_state);
  EXPECT_EQ(state["windows"].size(), 2u);
  EXPECT_TRUE(AllGrayed(*WindowOf(state, c.caption), c.grayed_while_covered, false));
  EXPECT_EQ(state["selected_draw"], selected_draw);
  // Guards the last step: were the draw already 419, the press below would prove nothing.
  ASSERT_NE(selected_draw, 419);
  program.Do("press 1029\n");
  EXPECT_EQ(program.State()["selected_draw"], 419);
}

INSTANTIATE_TEST_SUITE_P(AllThree, DateSelectors, ::testing::ValuesIn(Selectors()),
                         [](const ::testing::TestParamInfo<SelectorCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them to be unique. The captions contain spaces and hyphens,
                           // so the screen number is used.
                           return "State" + std::to_string(info.param.screen_state);
                         });

// The first visit moves to draw 0 before leaving. Finding draw 419 on the second visit shows that
// the earlier selection was dropped.
TEST(DateSelectors, ExitReturnsToTheMainWindowAndTheNextOpeningStartsAfresh) {
  ProgramFixture program;
  program.Do("press 1004\npress 1028\npress 1013\n");
  json state = program.State();
  EXPECT_EQ(state["screen_state"], 0);
  EXPECT_EQ(state["windows"].size(), 1u);
  program.Do("press 1004\n");
  state = program.State();
  EXPECT_EQ(state["selected_draw"], 419);
  EXPECT_EQ(state["selected_date_text"], "Saturday December 28, 1996");
}

// The script that brings up a screen, the help command to pick there and the caption its dialog
// must show.
struct HelpCase {
  const char* opener;
  int command;
  const char* caption;
};

TEST(ArchiveScreens, HelpItemsOpenTheirDialogOverTheScreen) {
  const HelpCase cases[] = {
      {"press 1004\n", 1131, "Frequency Chart - Select Date Help"},
      {"press 1006\n", 1151, "Enter New or Change Old Data - Select Date Help"},
      {"press 1007\n", 1161, "Archives and Trend Graph - Select Date Help"},
      {"press 1004\npress 1023\n", 1132, "Frequency Chart Help"},
      {"press 1006\npress 1023\n", 1152, "Enter New or Change Old Data Help"},
      {"press 1007\npress 1023\n", 1162, "Trend Graph Help"},
  };
  for (const HelpCase& c : cases) {
    // Each case runs in a fresh program, so an open screen or dialog cannot carry over into the
    // next one.
    ProgramFixture program;
    program.Do(c.opener);
    const json before = program.State();
    program.Do("menu " + std::to_string(c.command) + "\n");
    const json dialog = program.State()["dialog"];
    ASSERT_TRUE(dialog.is_object()) << c.command;
    EXPECT_EQ(dialog["caption"], c.caption);
    program.Do("key Enter\n");
    // Closing the dialog must lead back to the same screen with the same draw, so both are
    // compared with the state from before the menu command.
    const json after = program.State();
    EXPECT_TRUE(after["dialog"].is_null()) << c.command;
    EXPECT_EQ(after["screen_state"], before["screen_state"]) << c.command;
    EXPECT_EQ(after["selected_draw"], before["selected_draw"]) << c.command;
  }
}

}  // namespace
}  // namespace archive::testing
