/*
 * Drives the whole program by a script of button presses and checks the chart it paints of how
 * often each number was drawn. Each test starts its own ProgramFixture, opens the selector with
 * press 1004 and the chart with press 1023, then compares the program's state, its recorded
 * drawing calls or its pixels with fixed values. The draw chosen in the selector decides how many
 * draws are counted. In the charts checked here the lowest count lies at y = 355 and the highest
 * at y = 24, so the counts share 331 pixels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace archive::testing {
namespace {

using nlohmann::json;
using test_support::AllGrayed;
using test_support::Has;
using test_support::kBlue;
using test_support::kDarkBlue;
using test_support::kDarkGreen;
using test_support::kMagenta;
using test_support::kPurple;
using test_support::kYellow;
using test_support::Line;
using test_support::ProgramFixture;
using test_support::Text;

constexpr char kCaption[] = "Frequency Chart";

// The values written beside the count axis, the lowest one at (3,355) left out.
std::vector<int> AxisLabels(const json& calls) {
  std::vector<int> labels;
  for (const json& call : calls) {
    if (call["op"] == "text" && call["x"] == 3 && call["y"] != 355) {
      EXPECT_EQ(call["color"], kPurple);
      labels.push_back(std::stoi(call["text"].get<std::string>()));
    }
  }
  return labels;
}

// Number n stands at x = 8n + 54, from 62 for 1 to 614 for 70, and its bar rises from the baseline
// at y = 355.
json Bar(int number, int top) {
  return Line(8 * number + 54, 355, 8 * number + 54, top, 3, "solid", kPurple);
}

json Guide(int number, int top) { return Line(51, top, 8 * number + 54, top, 1, "dot", kMagenta); }

TEST(FrequencyChartWindow, OpensOverTheChartSelectorWithItsButtonAndMenu) {
  ProgramFixture program;
  program.Do("press 1004\npress 1023\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 11);
  ASSERT_EQ(state["windows"].size(), 3u);
  const json& chart = state["windows"][2];
  EXPECT_EQ(chart["caption"], kCaption);
  EXPECT_EQ(chart["buttons"],
            json::parse(R"([{"id":1012,"text":"Exit","rect":[403,396,230,40]}])"));
  EXPECT_EQ(chart["menu"],
            json::parse(R"([{"id":1132,"text":"Frequency Chart Help","grayed":false}])"));
}

TEST(FrequencyChartWindow, FullHistoryFromTheSelectorsStart) {
  ProgramFixture program;
  program.Do("press 1004\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(Has(calls, Text(60, 5, "Number of Times Numbers Drawn", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(5, 395, "From:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(22, 415, "To:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(51, 395, "Sunday November 5, 1995", kBlue)));
  EXPECT_TRUE(Has(calls, Text(51, 415, "Saturday December 28, 1996    (420 Draws)", kBlue)));
  EXPECT_TRUE(Has(calls, Line(48, 357, 630, 357, 3, "solid", kDarkGreen)));
  EXPECT_TRUE(Has(calls, Line(50, 5, 50, 356, 3, "solid", kDarkGreen)));

  // Counts from 100 (numbers 15 and 28) to 146 (number 41): every third count is labelled.
  std::vector<int> expected;
  // 331 / 46 = 7.1957 pixels a count: 102 lies 2 * 7.1957 = 14 up, so its tick is at 341 and its
  // text 8 higher at 333. 146 at the top is no multiple of 3 and gets only the short tick from x =
  // 47.
  for (int v = 102; v <= 144; v += 3) expected.push_back(v);
  EXPECT_EQ(AxisLabels(calls), expected);
  EXPECT_TRUE(Has(calls, Text(3, 355, " 100", kPurple)));
  EXPECT_TRUE(Has(calls, Text(3, 333, " 102", kPurple)));
  EXPECT_TRUE(Has(calls, Line(45, 341, 49, 341, 1, "solid", kPurple)));
  EXPECT_TRUE(Has(calls, Line(47, 24, 49, 24, 1, "solid", kPurple)));

  EXPECT_TRUE(Has(calls, Bar(41, 24)));
  EXPECT_TRUE(Has(calls, Guide(41, 24)));
  // A number at the lowest count has no height: its bar is the stub from 355 to 356, and no guide
  // leads to it.
  for (const int least : {15, 28}) {
    EXPECT_TRUE(Has(calls, Bar(least, 356))) << least;
    EXPECT_FALSE(Has(calls, Guide(least, 356))) << least;
  }
}

TEST(FrequencyChartWindow, BarsArePaintedFromRightToLeft) {
  ProgramFixture program;
  program.Do("press 1004\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  std::vector<int> bar_xs;
  for (const json& call : calls) {
    // Width and colour together pick out the bars: the ticks are purple but 1 wide, the axes 3
    // wide but green.
    if (call["op"] == "line" && call["width"] == 3 && call["color"] == kPurple) {
      bar_xs.push_back(call["x1"]);
    }
  }
  ASSERT_EQ(bar_xs.size(), 70u);
  // The first bar is 70 at x = 614 and the last is 1 at x = 62. The order matters because a guide
  // runs left across the columns of smaller numbers, so it decides which line lies on top.
  for (std::size_t i = 0; i < bar_xs.size(); ++i) EXPECT_EQ(bar_xs[i], 8 * (70 - i) + 54);
}

TEST(FrequencyChartWindow, ASingleDrawStandsAtFullHeight) {
  ProgramFixture program;
  program.Do("press 1004\npress 1028\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  const std::set<int> first_draw = {3,  15, 16, 21, 24, 26, 29, 30, 35, 41,
                                    43, 47, 49, 50, 55, 59, 64, 67, 69, 70};
  for (int n = 1; n <= 70; ++n) {
    const bool drawn = first_draw.count(n) != 0;
    EXPECT_TRUE(Has(calls, Bar(n, drawn ? 24 : 356))) << n;
    EXPECT_EQ(Has(calls, Guide(n, 24)), drawn) << n;
  }
  EXPECT_EQ(AxisLabels(calls), std::vector<int>{1});
  EXPECT_TRUE(Has(calls, Text(3, 16, "   1", kPurple)));
  EXPECT_TRUE(Has(calls, Line(45, 24, 49, 24, 1, "solid", kPurple)));
  EXPECT_TRUE(Has(calls, Text(3, 355, "   0", kPurple)));
  EXPECT_TRUE(Has(calls, Text(51, 415, "Sunday November  5, 1995      (1 Draw)", kBlue)));
}

TEST(FrequencyChartWindow, SevenDrawsLabelEveryCount) {
  ProgramFixture program;
  program.Do("press 1004\npress 1028\n");
  program.Do("press 1025\npress 1025\npress 1025\npress 1025\npress 1025\npress 1025\n");
  // Draws are counted from 0: press 1028 goes to the first and six times 1025 to index 6, which
  // makes seven draws.
  ASSERT_EQ(program.State()["selected_draw"], 6);
  program.Do("press 1023\n");
  const json calls = program.CallsOf(kCaption);
  // Counts 0..5 (numbers 3 and 26 five times): 66.2 pixels a count.
  EXPECT_EQ(AxisLabels(calls), (std::vector<int>{1, 2, 3, 4, 5}));
  // Heights are cut, not rounded: 3 * 66.2 = 198.6 gives 198 and 4 * 66.2 = 264.8 gives 264.
  for (const int height : {66, 132, 198, 264, 331}) {
    EXPECT_TRUE(Has(calls, Line(45, 355 - height, 49, 355 - height, 1, "solid", kPurple)))
        << height;
  }
  EXPECT_TRUE(Has(calls, Bar(3, 24)));
  EXPECT_TRUE(Has(calls, Bar(26, 24)));
}

TEST(FrequencyChartWindow, NumberAxisWritesTensAboveUnits) {
  ProgramFixture program;
  program.Do("press 1004\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  // The digits stand at x = 8n + 50, tens at y = 363 and units at 376; below 10 the tens place is
  // drawn as a blank.
  EXPECT_TRUE(Has(calls, Text(58, 363, " ", kYellow)));
  EXPECT_TRUE(Has(calls, Text(58, 376, "1", kYellow)));
  EXPECT_TRUE(Has(calls, Text(122, 363, " ", kYellow)));
  EXPECT_TRUE(Has(calls, Text(122, 376, "9", kYellow)));
  EXPECT_TRUE(Has(calls, Text(130, 363, "1", kYellow)));
  EXPECT_TRUE(Has(calls, Text(130, 376, "0", kYellow)));
  EXPECT_TRUE(Has(calls, Text(610, 363, "7", kYellow)));
  EXPECT_TRUE(Has(calls, Text(610, 376, "0", kYellow)));
}

TEST(FrequencyChartWindow, ExitReturnsToTheSelectorWithItsSelection) {
  ProgramFixture program;
  program.Do("press 1004\nmenu 302\npress 1023\npress 1012\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 5);
  EXPECT_EQ(state["windows"].size(), 2u);
  // Menu 302 chose draw 219 before the chart was opened; leaving the chart must not fall back to
  // the last draw, on which the selector opens.
  EXPECT_EQ(state["selected_draw"], 219);
  EXPECT_TRUE(
      AllGrayed(state["windows"][1], {301, 302, 303, 304, 401, 402, 403, 404, 1131}, false));
}

TEST(FrequencyChartWindow, ChanceBandsStandWhereTheChartsScalePutsTheirCounts) {
  ProgramFixture program;
  program.Do("press 1004\npress 1023\nkey b\n");
  const platform::Bitmap& client = program.desktop().front_window()->client_bitmap();
  // 420 draws: 120 expected, band 102..138; counts from 100 at 331/46 pixels a count put them
  // Trunc(20 · 7.1957) = 143, 14 and 273 pixels above the baseline.
  auto on_row = [&](int y, platform::Color color) {
    int found = 0;
    for (int x = 52; x < 630; ++x) found += client.At(x, y) == color ? 1 : 0;
    return found;
  };
  // Chance gives 420 * 20 / 70 = 120, and that line fills its row: x from 52 to 629 is 578 pixels.
  // The band's edges are only asked to cover more than 250 of them.
  EXPECT_EQ(on_row(355 - 143, platform::Color{0, 0, 0}), 578);
  EXPECT_GT(on_row(355 - 14, platform::Color{0, 127, 127}), 250);
  EXPECT_GT(on_row(355 - 273, platform::Color{0, 127, 127}), 250);
  EXPECT_TRUE(
      Has(program.CallsOf(kCaption),
          Text(300, 5, "3 outside where chance gives 3.2: as chance gives", json{0, 127, 127})));
  // The three numbers outside, and only they, are drawn in the report's red.
  int red_columns = 0;
  // The three are 15 and 28 with 100, under 102, and 41 with 146, over 138. Each bar is 3 pixels
  // wide, hence 9 red pixels in the row just above the baseline.
  for (int x = 52; x < 630; ++x) red_columns += client.At(x, 354) == platform::kBandRed ? 1 : 0;
  EXPECT_EQ(red_columns, 3 * 3);
}

}  // namespace
}  // namespace archive::testing
