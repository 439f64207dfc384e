/*
 * Follows the entry selector through its reachable range in the running program. The tests open it
 * with button 1006, step with the navigation buttons and compare two things: the panel as painted,
 * and the record and draw in the program's state. The range runs from record 1, the oldest, to
 * record 183, the empty slot after the last stored draw.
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
using test_support::kBlack;
using test_support::ProgramFixture;
using test_support::ReadPanel;
using test_support::ShownPanel;
using test_support::Text;

constexpr char kCaption[] = "Enter New or Change Old Data - Select Date";

// Builds a script that holds the same line several times. The line must bring its own line break,
// and a count of zero gives an empty script.
std::string Repeat(const std::string& line, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += line;
  return script;
}

TEST(EntryDateWindow, OpensOnTheLastStoredRecord) {
  ProgramFixture program;
  program.Do("press 1006\n");
  const ShownPanel shown = ReadPanel(program.CallsOf(kCaption));
  EXPECT_EQ(shown.date, "Saturday December 28, 1996");
  EXPECT_EQ(shown.framed_days, std::vector<std::string>{"28"});
  EXPECT_EQ(shown.numbers, (std::vector<int>{3,  6,  9,  10, 11, 16, 20, 22, 24, 26,
                                             27, 33, 39, 46, 49, 51, 55, 56, 58, 68}));
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 7);
  EXPECT_EQ(state["selected_record"], 182);
  EXPECT_EQ(state["selected_draw"], 419);
  EXPECT_EQ(state["new_draw_offset"], 420);
}

TEST(EntryDateWindow, OneDrawAheadReachesTheEmptySlotForTheNextDrawAndStops) {
  ProgramFixture program;
  program.Do("press 1006\n");
  // Takes the calls of the opening paint, so that the panel read below is the one painted after
  // the step.
  program.Calls();
  program.Do("press 1025\n");
  const json calls = program.CallsOf(kCaption);
  const ShownPanel shown = ReadPanel(calls);
  EXPECT_EQ(shown.date, "Sunday December 29, 1996");
  // The free slot still shows all twenty boxes, each with a zero, under the date of the day after
  // the last draw.
  EXPECT_EQ(shown.numbers, std::vector<int>(20, 0));
  EXPECT_TRUE(Has(calls, Text(381, 136, "  0 ", kBlack)));
  json state = program.State();
  EXPECT_EQ(state["selected_record"], 183);
  EXPECT_EQ(state["selected_draw"], 420);

  // Neither a single step nor a step of eight goes past the free slot, while the last-draw button
  // leads back to the stored record 182.
  program.Do("press 1025\npress 1027\n");
  state = program.State();
  EXPECT_EQ(state["selected_record"], 183);
  EXPECT_EQ(state["selected_draw"], 420);
  program.Do("press 1029\n");
  EXPECT_EQ(program.State()["selected_record"], 182);
}

TEST(EntryDateWindow, EightDrawsBackStopsAtTheOldestOfTheLast182) {
  // The two starts lie on either side of the edge: 9 - 8 is exactly record 1, while 8 - 8 would be
  // 0 and is held at 1.
  for (const int from : {8, 9}) {
    ProgramFixture program;
    // 21 steps of eight from record 182 reach 14; single steps go on from there.
    program.Do("press 1006\n" + Repeat("press 1026\n", 21) + Repeat("press 1024\n", 14 - from));
    // Confirms the start position first, so a fault in the stepping is not taken for one in the
    // move under test.
    ASSERT_EQ(program.State()["selected_record"], from);
    program.Calls();
    program.Do("press 1026\n");
    // Record 1 lies 181 days before record 182, one draw a day, and holds draw 420 - 183 + 1 =
    // 238.
    EXPECT_EQ(ReadPanel(program.CallsOf(kCaption)).date, "Sunday June 30, 1996") << from;
    const json state = program.State();
    EXPECT_EQ(state["selected_record"], 1) << from;
    EXPECT_EQ(state["selected_draw"], 238) << from;
    program.Do("press 1024\n");
    EXPECT_EQ(program.State()["selected_record"], 1) << from;
  }
}

TEST(EntryDateWindow, HasNoFirstEnteredDrawButtonAndNoGoMenus) {
  ProgramFixture program;
  program.Do("press 1006\n");
  // Run is used because the script is expected to fail and its exit code is the result. The failed
  // commands must leave the selection alone.
  EXPECT_NE(program.Run("press 1028\n").exit_code, 0);
  EXPECT_NE(program.Run("menu 301\n").exit_code, 0);
  EXPECT_EQ(program.State()["selected_record"], 182);
}

}  // namespace
}  // namespace archive::testing
