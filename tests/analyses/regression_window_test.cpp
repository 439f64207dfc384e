/*
 * Drives the whole program with typed commands and checks what the regression screen paints,
 * mostly through the recorded drawing calls and once through the pixels of the window. Text calls
 * are looked up as "x,y:text". The shipped history gives the expected figures of five fits;
 * made-up stores, put in before the screen is opened, bring out an undefined correlation and a
 * line that runs out of the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/color.h"
#include "support/program_fixture.h"
#include "support/recent_store_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::Has;
using test_support::HasText;
using test_support::kMagenta;
using test_support::kPurple;
using test_support::Line;
using test_support::ProgramFixture;

constexpr char kCaption[] = "Regression Analyzer";

struct ShippedRow {
  int y;
  json color;
  const char* label;
  const char* factor;
  const char* correlation;
  const char* determination;
  const char* frequency;
  json line;
};

TEST(RegressionWindow, ShowsTheFiveFitsOfNumberOneInTheShippedHistory) {
  ProgramFixture program;
  program.Do("press 1001\n");
  const json calls = program.CallsOf(kCaption);
  // The figures of a row hang together: the braced percentage is the correlation squared, so
  // -0.0466 gives 0.217%, and the frequency is hits over draws, so 33.33% is 7 of 21. The line
  // starts at x = 3 * first record + 45 and ends at x 592.
  const ShippedRow rows[] = {
      {18,
       {0, 0, 255},
       "Past 6 Months",
       "  -0.42",
       " -0.0466",
       "{ 0.217%}",
       "32.42%",
       Line(48, 277, 592, 297, 3, {0, 0, 255})},
      {33,
       {0, 127, 0},
       "Past 3 Months",
       "   0.97",
       "  0.0572",
       "{ 0.327%}",
       "27.47%",
       Line(321, 286, 592, 263, 3, {0, 127, 0})},
      {48,
       {127, 127, 127},
       "Past 6 Weeks",
       "   0.89",
       "  0.0234",
       "{ 0.055%}",
       "30.95%",
       Line(468, 239, 592, 229, 3, {127, 127, 127})},
      {63,
       {255, 0, 0},
       "Past 3 Weeks",
       " -23.38",
       " -0.3003",
       "{ 9.017%}",
       "33.33%",
       Line(531, 62, 592, 195, 3, {255, 0, 0})},
      {78,
       {255, 0, 255},
       "Past Week",
       "  35.71",
       "  0.2041",
       "{ 4.167%}",
       "14.29%",
       Line(573, 228, 592, 161, 3, {255, 0, 255})},
  };
  for (const ShippedRow& row : rows) {
    SCOPED_TRACE(row.label);
    const std::string at = "," + std::to_string(row.y) + ":";
    EXPECT_TRUE(HasText(calls, "10" + at + row.label));
    EXPECT_TRUE(HasText(calls, "130" + at + "Reg.Factor="));
    EXPECT_TRUE(HasText(calls, "205" + at + row.factor));
    EXPECT_TRUE(HasText(calls, "280" + at + "Cor="));
    EXPECT_TRUE(HasText(calls, "310" + at + row.correlation));
    EXPECT_TRUE(HasText(calls, "370" + at + row.determination));
    EXPECT_TRUE(HasText(calls, "470" + at + "Freq="));
    EXPECT_TRUE(HasText(calls, "510" + at + row.frequency));
    // Twenty numbers of seventy are in a draw, so chance alone gives 20 / 70 = 28.57%, whatever
    // the period.
    EXPECT_TRUE(HasText(calls, "570" + at + "{28.57%}"));
    EXPECT_TRUE(Has(calls, row.line));
    // The row is written in the period's colour.
    for (const json& call : calls) {
      if (call["op"] == "text" && call["y"] == row.y) {
        EXPECT_EQ(call["color"], row.color);
      }
    }
  }
  // One purple line stands for each draw that held the number: 59 of 182 draws is the 32.42% of
  // the first row.
  const auto draws = std::count_if(calls.begin(), calls.end(), [](const json& call) {
    return call["op"] == "line" && call["y2"] == 95 && call["color"] == kPurple;
  });
  EXPECT_EQ(draws, 59);
  EXPECT_TRUE(HasText(calls, "610,3: 1"));
  EXPECT_TRUE(HasText(calls, "230,375:Frequency and Regression Chart"));
  // Every regression line lies over the draws.
  std::size_t last_draw = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].value("color", json()) == kPurple) last_draw = i;
  }
  const auto first_fit = std::find(calls.begin(), calls.end(), rows[0].line);
  EXPECT_LT(last_draw, static_cast<std::size_t>(first_fit - calls.begin()));
}

TEST(RegressionWindow, NumberCommandsRepaintWithTheNewNumberAndWrapAround) {
  ProgramFixture program;
  program.Do("press 1001\npress 1016\n");
  EXPECT_TRUE(HasText(program.CallsOf(kCaption), "610,3: 2"));
  // Command 600 + n picks number n, so 670 jumps to 70 and the next step up has to come round to
  // 1.
  program.Do("menu 670\n");
  EXPECT_TRUE(HasText(program.CallsOf(kCaption), "610,3:70"));
  program.Do("press 1016\n");
  EXPECT_EQ(program.State()["tested_number"], 1);
  EXPECT_TRUE(HasText(program.CallsOf(kCaption), "610,3: 1"));
  program.Do("press 1015\n");
  EXPECT_EQ(program.State()["tested_number"], 70);
}

// Number 70 is drawn in the given recent records only, number 69 in every draw of the last week.
data::DrawStore SeventyDrawnIn(std::set<int> records) {
  using analyses::fixtures::DrawWith;
  return analyses::fixtures::RecentStore([&](int record) {
    std::vector<int> numbers;
    if (records.count(record)) numbers.push_back(70);
    // Records run from 1 to 182, so the past week is 176 to 182. Both numbers are also on the
    // avoid list below, which keeps the filling from bringing them into other draws.
    if (record >= 176) numbers.push_back(69);
    return DrawWith(numbers, {69, 70});
  });
}

TEST(RegressionWindow, AnUndefinedCorrelationShowsDashesAndAFlatLine) {
  ProgramFixture program;
  program.app().store() = SeventyDrawnIn({});
  program.Do("press 1001\n");
  // The first paint shows number 1 with its purple lines. Its calls are taken out here so that
  // they cannot upset the search for purple below.
  program.Calls();
  program.Do("menu 670\n");
  json calls = program.CallsOf(kCaption);
  // The first record of each period, 182 - length + 1, for lengths of 182, 91, 42, 21 and 7 draws.
  const int starts[] = {1, 92, 141, 162, 176};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const std::string at = "," + std::to_string(15 * p + 3) + ":";
    EXPECT_TRUE(HasText(calls, "205" + at + "   0.00"));
    EXPECT_TRUE(HasText(calls, "310" + at + "  --.---"));
    EXPECT_TRUE(HasText(calls, "370" + at + "{--.---%}"));
    EXPECT_TRUE(HasText(calls, "510" + at + " 0.00%"));
    // Each fit has its own base height, 34 pixels above the one before: 297 for the first period,
    // 161 for the fifth. Without a slope both ends of the line lie on it.
    const int base = 365 - 34 * (p + 1);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const json& call) {
      return call["op"] == "line" && call["width"] == 3 && call["x1"] == 3 * starts[p - 1] + 45 &&
             call["y1"] == base && call["x2"] == 592 && call["y2"] == base;
    }));
  }
  EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const json& call) {
    return call.value("color", json()) == kPurple;
  }));

  // Drawn in every draw of the week: the six-character field leaves out the percent sign.
  program.Calls();
  // Number 69 is a hit in all seven draws of the week, which varies as little as a number never
  // hit, so that correlation is undefined again.
  program.Do("menu 669\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(HasText(calls, "310,78:  --.---"));
  EXPECT_TRUE(HasText(calls, "510,78:100.00"));
}

struct OffWindowCase {
  const char* name;
  std::set<int> drawn_in;
  json line;
  int edge_row;  // the client row where the line leaves the window
};

class RegressionOffWindow : public ::testing::TestWithParam<OffWindowCase> {};

// The line of the past week runs past the window's edge: what lies outside is clipped, and
// nothing of it comes back at another place of the client area.
TEST_P(RegressionOffWindow, ALineLeavingTheWindowIsClippedAtItsEdge) {
  ProgramFixture program;
  program.app().store() = SeventyDrawnIn(GetParam().drawn_in);
  // Chosen before opening, so that the first paint, which covers the whole client area, shows it.
  program.app().state().tested_number = 70;
  program.Do("press 1001\n");
  // The recorded call keeps the ends as computed, even outside the window, so only the pixels read
  // below can show the clipping.
  EXPECT_TRUE(Has(program.CallsOf(kCaption), GetParam().line));

  const platform::Bitmap& client = program.desktop().front_window()->client_bitmap();
  constexpr platform::Color kMagentaPixel{255, 0, 255};
  int on_edge = 0;
  for (int y = 0; y < client.height(); ++y) {
    for (int x = 0; x < client.width(); ++x) {
      if (client.At(x, y) != kMagentaPixel) continue;
      const bool in_row_text = y >= 78 && y < 94;
      // The line spans x 573 to 592 and gets a few pixels of slack for its width. One that leaves
      // at the bottom has its upper end at y 161, so nothing of it may show above 158; one that
      // leaves at the top is free of that limit.
      const bool on_line = x >= 569 && x <= 596 && (y >= 158 || GetParam().edge_row == 0);
      EXPECT_TRUE(in_row_text || on_line) << "stray pixel at " << x << "," << y;
      if (y == GetParam().edge_row && x >= 570) ++on_edge;
    }
  }
  EXPECT_GT(on_edge, 0) << "the line does not reach the edge";
}

// Hits in the three newest draws give a slope of 6/28 per draw, a hit in the oldest alone -3/28.
// So the first line starts 404 pixels below its end at y 161 and the second 202 above it. The
// names become part of the test names and therefore hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    PastWeek, RegressionOffWindow,
    ::testing::Values(
        OffWindowCase{
            "LastThreeOfSeven", {180, 181, 182}, Line(573, 565, 592, 161, 3, kMagenta), 439},
        OffWindowCase{"OnlyTheOldestOfSeven", {176}, Line(573, -41, 592, 161, 3, kMagenta), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
