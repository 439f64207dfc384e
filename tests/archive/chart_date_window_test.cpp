/*
 * Tests the window that selects the end date of the frequency chart, opened by button 1004. The
 * tests move the selection with button and menu commands, then compare two views of it: the
 * drawing calls, which ReadPanel turns into date, day and numbers, and the program state. Selected
 * draws are rows counted from 0, so the 420 draws of the history end at row 419. Reading Calls
 * before an action drops what was drawn earlier, which lets a test look at one redraw alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace archive::testing {
namespace {

using nlohmann::json;
using test_support::Has;
using test_support::HasFrame;
using test_support::HasText;
using test_support::kBlack;
using test_support::kLightGray;
using test_support::kRed;
using test_support::ProgramFixture;
using test_support::ReadPanel;
using test_support::ShownPanel;
using test_support::Text;

constexpr char kCaption[] = "Frequency Chart - Select Date";

TEST(ChartDateWindow, OpensOnTheLastDrawOfTheHistory) {
  ProgramFixture program;
  program.Do("press 1004\n");
  const json calls = program.CallsOf(kCaption);
  const ShownPanel shown = ReadPanel(calls);
  EXPECT_EQ(shown.date, "Saturday December 28, 1996");
  EXPECT_EQ(shown.month, "December  1996");
  EXPECT_EQ(shown.framed_days, std::vector<std::string>{"28"});
  EXPECT_EQ(shown.numbers, (std::vector<int>{3,  6,  9,  10, 11, 16, 20, 22, 24, 26,
                                             27, 33, 39, 46, 49, 51, 55, 56, 58, 68}));
  // December 1996 begins in the Sunday column.
  EXPECT_TRUE(Has(calls, Text(28, 96, "  1 ", kBlack)));
  // Cells are 40 pixels apart across and 36 down, so the fifth week is at 96 + 4 * 36 = 240. It
  // holds the 29th to the 31st in columns 1 to 3, which leaves column 4, at x 148, blank.
  EXPECT_TRUE(Has(calls, Text(28, 240, " 29 ", kBlack)));
  EXPECT_TRUE(Has(calls, Text(148, 240, "     ", kBlack)));

  const json state = program.State();
  EXPECT_EQ(state["selected_draw"], 419);
  EXPECT_EQ(state["draw_limit"], 420);
  EXPECT_EQ(state["selected_date_text"], "Saturday December 28, 1996");
  EXPECT_EQ(state["selected_count_text"], "Saturday December 28, 1996    (420 Draws)");
}

struct Step {
  const char* action;  // a script line
  int selected_draw;
  const char* date;
};

TEST(ChartDateWindow, EveryButtonAndMenuItemMovesAndRedrawsToTheEndsOfTheRange) {
  // Each step starts where the one before it ended, so the order matters and a row cannot be moved
  // or removed alone. Menu 301 goes from 411 to 311 and 302 from there to 111, while 303 stops at
  // row 0, and a further press of 1024 stays there.
  const Step steps[] = {
      {"press 1025", 419, "Saturday December 28, 1996"},  // at the end: redrawn, not moved
      {"press 1024", 418, "Friday December 27, 1996"},
      {"press 1027", 419, "Saturday December 28, 1996"},
      {"press 1026", 411, "Friday December 20, 1996"},
      {"menu 301", 311, "Wednesday September 11, 1996"},
      {"menu 302", 111, "Saturday February 24, 1996"},
      {"menu 303", 0, "Sunday November  5, 1995"},
      {"press 1024", 0, "Sunday November  5, 1995"},
      {"menu 401", 100, "Tuesday February 13, 1996"},
      {"menu 402", 300, "Saturday August 31, 1996"},
      {"menu 403", 419, "Saturday December 28, 1996"},
      {"menu 304", 0, "Sunday November  5, 1995"},
      {"menu 404", 419, "Saturday December 28, 1996"},
      {"press 1028", 0, "Sunday November  5, 1995"},
      {"press 1029", 419, "Saturday December 28, 1996"},
  };
  ProgramFixture program;
  program.Do("press 1004\n");
  program.Calls();
  for (const Step& step : steps) {
    program.Do(std::string(step.action) + "\n");
    // Read after each step, even one that does not move, so a step that skipped the redraw would
    // leave no panel to read.
    const ShownPanel shown = ReadPanel(program.CallsOf(kCaption));
    EXPECT_EQ(shown.date, step.date) << step.action;
    EXPECT_EQ(shown.numbers.size(), 20u) << step.action;
    const json state = program.State();
    EXPECT_EQ(state["selected_draw"], step.selected_draw) << step.action;
    EXPECT_EQ(state["selected_date_text"], step.date) << step.action;
  }
}

TEST(ChartDateWindow, NavigationRedrawsOnlyThePanelsChangingPart) {
  ProgramFixture program;
  program.Do("press 1004\n");
  program.Calls();
  program.Do("press 1024\n");
  const json calls = program.CallsOf(kCaption);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), json({{"op", "rect"},
                                 {"left", 510},
                                 {"top", 99},
                                 {"right", 585},
                                 {"bottom", 110},
                                 {"width", 1},
                                 {"pen", kLightGray},
                                 {"brush", kLightGray}}));
  // This is the large red frame around the window's content; drawing it again would mean a full
  // repaint.
  EXPECT_FALSE(HasFrame(calls, 1, 1, 636, 438, 3, kRed));
  // The day left behind loses its red frame; the new one gets it.
  EXPECT_TRUE(HasFrame(calls, 225, 199, 254, 224, 3, kRed));
  // The 28th is in week 4, column 7, so its frame starts at x 25 + 6 * 40 = 265 and y 91 + 3 * 36
  // = 199. The 27th is one column to the left, at 225.
  EXPECT_TRUE(HasFrame(calls, 265, 199, 294, 224, 3, kLightGray));
}

TEST(ChartDateWindow, TheChartOpenedNextShowsTheNewSelection) {
  ProgramFixture program;
  // Menu 301 goes back from row 419 to row 319, and the chart then counts rows 0 to 319 as 320
  // draws.
  program.Do("press 1004\nmenu 301\npress 1023\n");
  const std::vector<std::string> texts = test_support::TextsOf(program.CallsOf("Frequency Chart"));
  EXPECT_TRUE(HasText(texts, "51,415:Thursday September 19, 1996   (320 Draws)"));
}

}  // namespace
}  // namespace archive::testing
