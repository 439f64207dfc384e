/*
 * Drives the date selector that leads to the trend graph with scripted button presses, then checks
 * what it paints and which draw it holds selected. A script given to Do moves the selection,
 * CallsOf yields the drawing calls of one window, and ReadPanel turns these into date, month,
 * framed day and numbers. State gives the program's own view of the same selection, with draws
 * counted from 0, one a day from November 5, 1995.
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
using test_support::kBlack;
using test_support::kLightGray;
using test_support::ProgramFixture;
using test_support::ReadPanel;
using test_support::ShownPanel;
using test_support::Text;

constexpr char kCaption[] = "Archives - Trend Graph Select Date";

TEST(GraphDateWindow, OpensOnTheFirstDraw) {
  ProgramFixture program;
  program.Do("press 1007\n");
  const json calls = program.CallsOf(kCaption);
  const ShownPanel shown = ReadPanel(calls);
  EXPECT_EQ(shown.date, "Sunday November  5, 1995");
  EXPECT_EQ(shown.month, "November  1995");
  EXPECT_EQ(shown.framed_days, std::vector<std::string>{"5"});
  EXPECT_EQ(shown.numbers, (std::vector<int>{3,  15, 16, 21, 24, 26, 29, 30, 35, 41,
                                             43, 47, 49, 50, 55, 59, 64, 67, 69, 70}));
  // November 1995 begins in the Wednesday column.
  EXPECT_TRUE(Has(calls, Text(108, 96, "     ", kBlack)));
  // Columns lie 40 pixels apart from Sunday at 28, so Wednesday stands at 28 + 3 * 40 = 148.
  EXPECT_TRUE(Has(calls, Text(148, 96, "  1 ", kBlack)));

  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 8);
  EXPECT_EQ(state["selected_draw"], 0);
  EXPECT_EQ(state["draw_limit"], 420);
  EXPECT_EQ(state["selected_date_text"], "Sunday November  5, 1995");
}

TEST(GraphDateWindow, SingleStepsAtBothEndsRedrawWithoutMoving) {
  ProgramFixture program;
  program.Do("press 1007\n");
  // The result is dropped on purpose: with the opening paint read away, the date checked next has
  // to come from the redraw that button 1024 causes at draw 0.
  program.Calls();
  program.Do("press 1024\n");
  EXPECT_EQ(ReadPanel(program.CallsOf(kCaption)).date, "Sunday November  5, 1995");
  program.Do("press 1029\npress 1025\n");
  EXPECT_EQ(ReadPanel(program.CallsOf(kCaption)).date, "Saturday December 28, 1996");
  EXPECT_EQ(program.State()["selected_draw"], 419);
}

TEST(GraphDateWindow, CrossingIntoANewMonthRedrawsTheWholeCalendar) {
  ProgramFixture program;
  program.Do("press 1007\npress 1027\npress 1027\npress 1027\npress 1027\npress 1027\n");
  program.Do("press 1027\n");
  program.Calls();
  program.Do("press 1027\n");
  ShownPanel shown = ReadPanel(program.CallsOf(kCaption));
  // 56 days after November 5 is December 31: 25 days to the end of November and 31 more.
  ASSERT_EQ(program.State()["selected_draw"], 56);
  EXPECT_EQ(shown.month, "December  1995");
  EXPECT_EQ(shown.framed_days, std::vector<std::string>{"31"});

  program.Calls();
  program.Do("press 1025\n");
  const json calls = program.CallsOf(kCaption);
  shown = ReadPanel(calls);
  EXPECT_EQ(shown.date, "Monday January  1, 1996");
  EXPECT_EQ(shown.month, "January  1996");
  EXPECT_EQ(shown.framed_days, std::vector<std::string>{"1"});
  // The 31st stood in the sixth row's Sunday cell, which January leaves blank and unframed.
  EXPECT_TRUE(HasFrame(calls, 25, 271, 54, 296, 3, kLightGray));
  EXPECT_TRUE(Has(calls, Text(28, 276, "     ", kBlack)));
  EXPECT_TRUE(Has(calls, Text(68, 96, "  1 ", kBlack)));
  // Rows lie 36 pixels apart, so the 31st, a Wednesday in the fifth row, stands at 96 + 4 * 36 =
  // 240.
  EXPECT_TRUE(Has(calls, Text(148, 240, " 31 ", kBlack)));
}

}  // namespace
}  // namespace archive::testing
