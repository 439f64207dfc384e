/*
 * Opens the trend graph from its date selector and checks the line it paints for one tested
 * number, with the labels, grid, buttons and menu around it. The line is picked out of the
 * window's drawing calls by colour and width, and its segments are then checked for count,
 * connection and end point. The draw selected beforehand fixes where the line starts, and the menu
 * or the two number buttons choose the number it follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/archive_store_fixture.h"
#include "support/program_fixture.h"
#include "support/screen_calls.h"
#include "support/temp_dir.h"

namespace archive::testing {
namespace {

using nlohmann::json;
using test_support::Has;
using test_support::kBlue;
using test_support::kDarkBlue;
using test_support::kPurple;
using test_support::kRed;
using test_support::kYellow;
using test_support::Line;
using test_support::ProgramFixture;
using test_support::Text;

constexpr char kCaption[] = "Trend Graph";

// The red segments of the trend line, in the order drawn.
std::vector<json> TrendSegments(const json& calls) {
  // Width and colour together tell the trend line from the grid and the zero line, which are one
  // pixel wide.
  std::vector<json> segments;
  for (const json& call : calls) {
    if (call["op"] == "line" && call["width"] == 4 && call["color"] == kRed) {
      segments.push_back(call);
    }
  }
  return segments;
}

// The line runs one pixel to the right per draw from (7,220), each segment from the end of the
// one before.
void ExpectConnectedFromTheStart(const std::vector<json>& segments) {
  // A fatal failure leaves this helper but not the test that called it. It comes first because
  // front() needs at least one segment.
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front()["x1"], 7);
  EXPECT_EQ(segments.front()["y1"], 220);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Segment 0 runs from x = 7 to 8, so segment 419 ends at 427 and segment 599 at 607.
    EXPECT_EQ(segments[i]["x2"], 8 + static_cast<int>(i));
    if (i > 0) {
      EXPECT_EQ(segments[i]["x1"], segments[i - 1]["x2"]);
      EXPECT_EQ(segments[i]["y1"], segments[i - 1]["y2"]);
    }
  }
}

TEST(TrendGraphWindow, OpensOverTheGraphSelectorWithItsButtonsAndMenu) {
  ProgramFixture program;
  program.Do("press 1007\npress 1023\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 12);
  ASSERT_EQ(state["windows"].size(), 3u);
  const json& graph = state["windows"][2];
  EXPECT_EQ(graph["caption"], kCaption);
  // The buttons join without a gap: 7 + 208 = 215, 215 + 208 = 423, and the last one, a pixel
  // wider, ends at 632.
  EXPECT_EQ(graph["buttons"], json::parse(R"([
      {"id":1015,"text":"Number DN","rect":[7,395,208,40]},
      {"id":1016,"text":"Number UP","rect":[215,395,208,40]},
      {"id":1012,"text":"Exit","rect":[423,395,209,40]}])"));
  ASSERT_FALSE(graph["menu"].empty());
  EXPECT_EQ(graph["menu"].front()["id"], 601);
  EXPECT_EQ(graph["menu"].back()["id"], 1162);
}

TEST(TrendGraphWindow, FromTheFirstDrawFollowsAllOfTheHistory) {
  ProgramFixture program;
  program.Do("press 1007\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Text(500, 5, "Tested Number:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(94, 5, "From:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(111, 20, "To:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(10, 5, "420  Draws", kPurple)));
  EXPECT_TRUE(Has(calls, Text(140, 5, "Sunday November  5, 1995", kPurple)));
  // The end date has two spaces after the weekday where the start date above has one, so the two
  // texts cannot share one expected string.
  EXPECT_TRUE(Has(calls, Text(140, 20, "Saturday  December 28, 1996", kPurple)));
  EXPECT_TRUE(Has(calls, Text(610, 5, " 1", kBlue)));
  const std::vector<json> segments = TrendSegments(calls);
  // One segment for a draw, as the line sets out from a starting point that belongs to no draw.
  EXPECT_EQ(segments.size(), 420u);
  ExpectConnectedFromTheStart(segments);
}

TEST(TrendGraphWindow, ZeroLineAndDottedGridWithTheirLabels) {
  ProgramFixture program;
  program.Do("press 1007\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Line(10, 220, 610, 220, 1, "solid", kBlue)));
  EXPECT_TRUE(Has(calls, Text(624, 212, "0", kBlue)));
  // The innermost and outermost of the grid lines checked stand for the rest: 18 pixels from zero
  // for 1, 162 for 9. As y grows downwards, the plus labels take the smaller y, and a label sits 8
  // pixels above its line.
  for (const int k : {1, 9}) {
    EXPECT_TRUE(Has(calls, Line(8, 220 + 18 * k, 610, 220 + 18 * k, 1, "dot", kYellow))) << k;
    EXPECT_TRUE(Has(calls, Line(8, 220 - 18 * k, 610, 220 - 18 * k, 1, "dot", kYellow))) << k;
    EXPECT_TRUE(Has(calls, Text(613, 212 - 18 * k, "+ " + std::to_string(k), kBlue))) << k;
    EXPECT_TRUE(Has(calls, Text(616, 212 + 18 * k, "- " + std::to_string(k), kBlue))) << k;
  }
}

// A tested number with its expected end point. The number also gives the menu entry, 600 + number,
// so 41 is chosen with 641.
struct EndCase {
  int number;
  int last_y;  // where the line ends after the whole history
};

TEST(TrendGraphWindow, ANumberDrawnMoreOftenThanAverageEndsHigher) {
  // 41 was drawn 146 times in the 420 draws, 15 only 100 times.
  for (const EndCase c : {EndCase{41, 110}, EndCase{15, 304}}) {
    ProgramFixture program;
    program.Do("press 1007\npress 1023\n");
    // Removes the opening paint, whose 420 segments for number 1 would otherwise be counted along
    // with those of the chosen number.
    program.Calls();
    program.Do("menu " + std::to_string(600 + c.number) + "\n");
    const json calls = program.CallsOf(kCaption);
    EXPECT_TRUE(Has(calls, Text(610, 5, std::to_string(c.number), kBlue)));
    const std::vector<json> segments = TrendSegments(calls);
    ASSERT_EQ(segments.size(), 420u);
    EXPECT_EQ(segments.back()["x2"], 427);
    // One pixel of tolerance leaves room for rounding the end of the line to whole pixels.
    EXPECT_NEAR(segments.back()["y2"].get<int>(), c.last_y, 1) << c.number;
  }
}

TEST(TrendGraphWindow, TheLastDrawsGiveOneOrTwoPoints) {
  ProgramFixture program;
  program.Do("press 1007\npress 1029\npress 1023\n");
  json calls = program.CallsOf(kCaption);
  // A single draw is written with one space and no plural, unlike the two spaces in "2  Draws"
  // below.
  EXPECT_TRUE(Has(calls, Text(10, 5, "1 Draw", kPurple)));
  EXPECT_TRUE(Has(calls, Text(140, 5, "Saturday December 28, 1996", kPurple)));
  EXPECT_TRUE(Has(calls, Text(140, 20, "Saturday  December 28, 1996", kPurple)));
  // 1 is not among the last draw's numbers, 3 is.
  EXPECT_EQ(TrendSegments(calls), std::vector<json>{Line(7, 220, 8, 221, 4, "solid", kRed)});
  // A miss lowered the line by one pixel, from 220 to 221, and a hit raises it by three, to 217.
  // The steps differ because a number misses more often than it hits.
  program.Do("menu 603\n");
  EXPECT_EQ(TrendSegments(program.CallsOf(kCaption)),
            std::vector<json>{Line(7, 220, 8, 217, 4, "solid", kRed)});

  // One step back from the last draw leaves two draws to follow, and so two segments.
  program.Do("press 1012\npress 1024\npress 1023\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Text(10, 5, "2  Draws", kPurple)));
  EXPECT_EQ(TrendSegments(calls).size(), 2u);
}

TEST(TrendGraphWindow, NumberButtonsWrapAndRepaintTheSameLineForTheSameNumber) {
  ProgramFixture program;
  program.Do("press 1007\npress 1023\n");
  const std::vector<json> first = TrendSegments(program.CallsOf(kCaption));
  // Down from 1 wraps to 70, and up from 70 wraps back to 1.
  program.Do("press 1015\n");
  EXPECT_EQ(program.State()["tested_number"], 70);
  EXPECT_TRUE(Has(program.CallsOf(kCaption), Text(610, 5, "70", kBlue)));
  program.Do("press 1016\n");
  EXPECT_EQ(program.State()["tested_number"], 1);
  // An equal list, not just an equal count, shows that painting other numbers in between leaves
  // nothing behind that shifts the line.
  EXPECT_EQ(TrendSegments(program.CallsOf(kCaption)), first);
  program.Do("press 1016\n");
  EXPECT_NE(TrendSegments(program.CallsOf(kCaption)), first);
}

TEST(TrendGraphWindow, ExitReturnsToTheSelectorWithItsSelection) {
  ProgramFixture program;
  // Menu entry 401 moves the selection to draw 100, away from the 0 it opens with, so a selector
  // that started afresh after the exit would be noticed.
  program.Do("press 1007\nmenu 401\npress 1023\npress 1012\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 8);
  EXPECT_EQ(state["windows"].size(), 2u);
  EXPECT_EQ(state["selected_draw"], 100);
}

TEST(TrendGraphWindow, AGrownStoreStopsTheLineAfterSixHundredDraws) {
  test_support::TempDir dir;
  ProgramFixture program({.store_path = SaveGrownStore(dir.path(), 720)});
  ASSERT_EQ(program.State()["total_draws"], 720);
  program.Do("press 1007\npress 1023\n");
  json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Text(10, 5, "600  Draws", kPurple)));
  // Draw 599 falls on this day, 180 days after December 28, 1996. The end date therefore follows
  // the cut line and not the last of the 720 draws.
  EXPECT_TRUE(Has(calls, Text(140, 20, "Thursday  June 26, 1997", kPurple)));
  std::vector<json> segments = TrendSegments(calls);
  EXPECT_EQ(segments.size(), 600u);
  ExpectConnectedFromTheStart(segments);

  // From the last draw of the grown store the line has one point again.
  program.Do("press 1012\npress 1029\npress 1023\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Text(10, 5, "1 Draw", kPurple)));
  // With the start at draw 719 the limit of 600 no longer matters, and the end date is that of the
  // last stored draw.
  EXPECT_TRUE(Has(calls, Text(140, 20, "Friday  October 24, 1997", kPurple)));
  EXPECT_EQ(TrendSegments(calls).size(), 1u);
}

}  // namespace
}  // namespace archive::testing
