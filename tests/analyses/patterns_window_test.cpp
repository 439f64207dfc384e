/*
 * Opens the patterns screen with button 1005 and checks how a click moves the yellow highlight
 * from one number's row of strokes to another's. A click goes through the state value click_y,
 * which reads -1 once it has been dealt with, and ends in tested_number. The tests therefore look
 * at the state, the recorded drawing calls and, in one case, the pixels. Clicks outside the rows
 * are followed by a forced repaint, since a leftover click could otherwise take effect later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::HasText;
using test_support::kYellow;
using test_support::ProgramFixture;

constexpr char kCaption[] = "Patterns";

// The rows of the yellow strokes drawn, by their top y, one entry per stroke.
std::vector<int> YellowStrokeTops(const json& calls) {
  // One entry per stroke lets a caller check two things: the size is the number of draws holding
  // the number, and equal entries mean that only one row is highlighted.
  std::vector<int> tops;
  for (const json& call : calls) {
    if (call["op"] == "line" && call["color"] == kYellow) tops.push_back(call["y1"].get<int>());
  }
  return tops;
}

void Repaint(ProgramFixture& program) {
  // Marks the whole window and paints it at once, without any click or button that could change
  // the state by itself.
  program.desktop().front_window()->InvalidateAll(false);
  program.desktop().Update();
}

TEST(PatternsWindow, OpensWithTheTestedNumberHighlighted) {
  ProgramFixture program;
  program.Do("press 1005\n");
  const json calls = program.CallsOf(kCaption);
  for (const char* text : {"47,376:<-6 Months Ago", "531,376:Present->", "270,376:6 Month Draws",
                           "480,3:Indicated Number:", "604,3: 1 "}) {
    EXPECT_TRUE(HasText(calls, text)) << text;
  }
  // Number 1 was drawn in 59 of the last 182 draws; its strokes fill rows 19 to 22.
  const std::vector<int> tops = YellowStrokeTops(calls);
  EXPECT_EQ(tops.size(), 59u);
  // The strokes of number n start at y = 5n + 14, which is 19 for number 1.
  EXPECT_TRUE(std::all_of(tops.begin(), tops.end(), [](int y) { return y == 19; }));
}

struct ClickCase {
  int x;
  int y;
  int selects;
};

class PatternsClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PatternsClicks, AClickOnARowRedrawsAtOnceWithItsNumber) {
  const ClickCase& c = GetParam();
  ProgramFixture program;
  program.Do("press 1005\n");
  // Without this the violet frame of the opening paint would still be among the calls and the last
  // check would fail.
  program.Calls();
  program.Do("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
  const json state = program.State();
  EXPECT_EQ(state["tested_number"], c.selects);
  EXPECT_EQ(state["click_y"], -1);
  const json calls = program.CallsOf(kCaption);
  // The number is padded to two characters and followed by a space, as in the opening label for 1.
  const std::string label = (c.selects < 10 ? " " : "") + std::to_string(c.selects) + " ";
  EXPECT_TRUE(HasText(calls, "604,3:" + label));
  const std::vector<int> tops = YellowStrokeTops(calls);
  // all_of is true for an empty list, so a redraw without any yellow stroke has to be caught
  // first.
  ASSERT_FALSE(tops.empty());
  EXPECT_TRUE(
      std::all_of(tops.begin(), tops.end(), [&](int y) { return y == 5 * c.selects + 14; }));
  // Only the redraw ran: the violet frame of a paint is not among the calls.
  EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const json& call) {
    return call["color"] == json({127, 0, 255});
  }));
}

// Number n takes clicks from y = 5n + 13 to 5n + 17: 22 is the last row of 1, 23 the first of 2
// and 367 the last of 70. The x position plays no part, so 0 and 637 select a row as well.
INSTANTIATE_TEST_SUITE_P(Rows, PatternsClicks,
                         ::testing::Values(ClickCase{300, 19, 1}, ClickCase{300, 22, 1},
                                           ClickCase{300, 23, 2}, ClickCase{300, 367, 70},
                                           ClickCase{0, 100, 17}, ClickCase{637, 200, 37}));

TEST(PatternsWindow, TheRedrawRecoloursTheStrokesInTheClientArea) {
  ProgramFixture program;
  program.Do("press 1005\n");
  const platform::Bitmap& client = program.desktop().front_window()->client_bitmap();
  // Number 1 and number 2 each have a stroke in some column; find one of each.
  auto column_of = [&](int n, platform::Color color) {
    for (int x = 48; x <= 591; x += 3) {
      if (client.At(x, 5 * n + 15) == color) return x;
    }
    return -1;
  };
  constexpr platform::Color kYellowPixel{255, 255, 0};
  constexpr platform::Color kPurplePixel{127, 0, 127};
  const int one = column_of(1, kYellowPixel);
  const int two = column_of(2, kPurplePixel);
  ASSERT_GE(one, 0);
  ASSERT_GE(two, 0);
  // y 25 lies in the row of number 2. The same two pixels must then swap colours, number 1's to
  // purple and number 2's to yellow, which shows that the redraw reached the window.
  program.Do("click 300 25\n");
  EXPECT_EQ(client.At(one, 20), kPurplePixel);
  EXPECT_EQ(client.At(two, 25), kYellowPixel);
}

TEST(PatternsWindow, ClicksOutsideTheRowsChangeNothingNowOrLater) {
  // 17 lies just above the rows and 368 just below the last one, number 70.
  for (int y : {17, 368, 380}) {
    SCOPED_TRACE(y);
    ProgramFixture program;
    program.Do("press 1005\n");
    program.Calls();
    program.Do("click 300 " + std::to_string(y) + "\n");
    EXPECT_TRUE(program.CallsOf(kCaption).empty());
    // An ignored click must leave nothing pending, so the state is read only after another full
    // paint.
    Repaint(program);
    const json state = program.State();
    EXPECT_EQ(state["tested_number"], 1);
    EXPECT_EQ(state["click_y"], -1);
  }
}

TEST(PatternsWindow, AClickAtTheTopEdgeStaysPendingAndNeverSelects) {
  ProgramFixture program;
  program.Do("press 1005\n");
  program.Calls();
  // Unlike 17, y 18 is taken as a click and causes a redraw, but the label still shows number 1.
  // The value stays in click_y even through a full repaint.
  program.Do("click 300 18\n");
  EXPECT_TRUE(HasText(program.CallsOf(kCaption), "604,3: 1 "));
  Repaint(program);
  json state = program.State();
  EXPECT_EQ(state["tested_number"], 1);
  EXPECT_EQ(state["click_y"], 18);

  // A later click on a proper row replaces the pending one, selects its number and brings click_y
  // back to -1.
  program.Do("click 300 23\n");
  state = program.State();
  EXPECT_EQ(state["tested_number"], 2);
  EXPECT_EQ(state["click_y"], -1);
}

}  // namespace
