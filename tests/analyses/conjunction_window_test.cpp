/*
 * Runs scripted button presses, keys and clicks through the whole program and checks the companion
 * chart by the drawing calls it records and the state it leaves. Helpers turn a number into the
 * pixel where its bar or digit belongs, so a check reads as number against height or colour.
 * Reading the calls also uses them up: a test that wants one repaint alone first reads away those
 * of the opening. Most tests use the shipped history; the later ones put a built store in place
 * before the window opens, since the chart is drawn on opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/recent_store_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::Has;
using test_support::HasText;
using test_support::kDarkBlue;
using test_support::kDarkRed;
using test_support::kPurple;
using test_support::kYellow;
using test_support::Line;
using test_support::ProgramFixture;

constexpr char kCaption[] = "Conjunction Analyzer";

// The top of the bar drawn for n, or nothing when no bar is drawn for it.
std::optional<int> BarTop(const json& calls, int n) {
  // The offset 8 * n + 40 holds for a pool of 70 only: number 31 has its bar at x 288. Position,
  // width, baseline and colour together tell a bar from the ticks and guides.
  for (const json& call : calls) {
    if (call["op"] == "line" && call["width"] == 3 && call["x1"] == 8 * n + 40 &&
        call["y1"] == 355 && call["color"] == kDarkBlue) {
      return call["y2"].get<int>();
    }
  }
  // No bar differs from the lowest bar, which still has a stub ending at 356.
  return std::nullopt;
}

bool HasGuideAt(const json& calls, int y) {
  return std::any_of(calls.begin(), calls.end(), [y](const json& call) {
    return call["op"] == "line" && call["style"] == "dot" && call["y1"] == y;
  });
}

// The colour of the units digit written under number n's column.
json DigitColor(const json& calls, int n) {
  for (const json& call : calls) {
    if (call["op"] == "text" && call["x"] == 8 * n + 36 && call["y"] == 376) return call["color"];
  }
  // A null equals no colour, so a digit that was never written fails the colour checks too.
  return nullptr;
}

TEST(ConjunctionWindow, ShowsTheCompanionsOfNumberOneInTheShippedHistory) {
  ProgramFixture program;
  program.Do("press 1002\n");
  const json calls = program.CallsOf(kCaption);
  for (const char* text : {"55,3:Past 6 Months - 182 Draws", "380,3:Number:", "440,3: 1",
                           "480,3:Drawn:", "528,3: 59", "560,3:Times", "8,348:  8"}) {
    EXPECT_TRUE(HasText(calls, text)) << text;
  }
  EXPECT_FALSE(HasText(calls, "612,348:  8")) << "the smallest count stands on the left only";
  // Counts from 8 (number 26) to 22 (number 31): scale 22, every value labelled.
  for (int value = 9; value <= 23; ++value) {
    const int h = 22 * (value - 8);
    const std::string label = (value < 10 ? "  " : " ") + std::to_string(value);
    EXPECT_TRUE(HasText(calls, "8," + std::to_string(347 - h) + ":" + label)) << value;
    EXPECT_TRUE(HasText(calls, "612," + std::to_string(347 - h) + ":" + label)) << value;
    EXPECT_TRUE(Has(calls, Line(36, 355 - h, 40, 355 - h, 1, "solid", kPurple))) << value;
    EXPECT_TRUE(Has(calls, Line(610, 355 - h, 614, 355 - h, 1, "solid", kPurple))) << value;
  }
  EXPECT_FALSE(HasText(calls, "8,11: 24"));
  // 31 has 22 companions' draws, 14 above the smallest count: 355 - 14 · 22 = 47. Its guide runs
  // at that height from the left scale to the bar's own x, 288.
  EXPECT_EQ(BarTop(calls, 31), 47);
  EXPECT_TRUE(Has(calls, Line(44, 47, 288, 47, 1, "dot", {255, 0, 255})));
  // The smallest count has height 0 and is drawn one pixel below the baseline, so that it still
  // shows.
  EXPECT_EQ(BarTop(calls, 26), 356);
  EXPECT_EQ(BarTop(calls, 1), std::nullopt) << "the tested number gets no bar";
  EXPECT_EQ(DigitColor(calls, 1), kYellow);
  for (int n = 2; n <= 70; ++n) EXPECT_EQ(DigitColor(calls, n), kDarkRed) << n;
}

TEST(ConjunctionWindow, PastWeekRaisesTheNineteenCompanionsOfASingleDraw) {
  ProgramFixture program;
  program.Do("press 1002\n");
  program.Calls();
  program.Do("press 1021\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(HasText(calls, "55,3:Past Week - 7 Draws"));
  EXPECT_TRUE(HasText(calls, "528,3:  1"));
  EXPECT_TRUE(HasText(calls, "560,3:Time"));
  // The week holds number 1 in one draw, so these 19 have count 1 and the rest 0. That single step
  // is 317 pixels high: 355 - 317 = 38.
  const std::set<int> companions = {5,  8,  12, 14, 15, 16, 24, 31, 33, 37,
                                    38, 41, 52, 59, 60, 65, 66, 69, 70};
  for (int n = 2; n <= 70; ++n) {
    EXPECT_EQ(BarTop(calls, n), companions.count(n) ? 38 : 356) << n;
  }
}

struct ClickCase {
  int x;
  int y;
  int selects;  // 0: the click is ignored
};

TEST(ConjunctionWindow, BShowsTheCompanionsBandBesideTheTypedDigits) {
  ProgramFixture program;
  program.Do("press 1002\nkey b\n");
  // Number 1 drawn in 59 of the 182 draws: each other number expects 59 · 19/69 = 16.25, which
  // counts from 8 at 22 pixels a count put Trunc(8.25 · 22) = 181 pixels above the baseline.
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(
      Has(calls, test_support::Text(48, 20, "2 outside where chance gives 2.8: as chance gives",
                                    json{0, 127, 127})));
  EXPECT_TRUE(Has(calls, Line(42, 174, 608, 174, 1, "solid", json{0, 0, 0})));
  // The capital switches off what the small letter switched on, so both act on the same setting.
  program.Do("key B\n");
  EXPECT_EQ(program.State()["chance_bands"], false);
}

class ConjunctionClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ConjunctionClicks, AClickInsideTheChartSelectsItsColumnAndRepaints) {
  const ClickCase& c = GetParam();
  ProgramFixture program;
  program.Do("press 1002\n");
  program.Calls();
  program.Do("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
  const json calls = program.CallsOf(kCaption);
  const json state = program.State();
  if (c.selects == 0) {
    EXPECT_TRUE(calls.empty()) << "an ignored click repaints nothing";
    EXPECT_EQ(state["tested_number"], 1);
    // The x of an ignored click is not kept either: 1000 is none of the x values clicked here.
    EXPECT_EQ(state["conjunction_click_x"], 1000);
  } else {
    EXPECT_EQ(state["tested_number"], c.selects);
    EXPECT_EQ(DigitColor(calls, c.selects), kYellow);
    EXPECT_EQ(BarTop(calls, c.selects), std::nullopt);
  }
}

// Column n takes x from 8n + 36 to 8n + 43, so 51 is the last pixel of 1, 52 the first of 2 and
// 603 the last of 70. Rows 31 and 392 still count; one pixel further out on each side is ignored.
INSTANTIATE_TEST_SUITE_P(Edges, ConjunctionClicks,
                         ::testing::Values(ClickCase{44, 200, 1}, ClickCase{51, 31, 1},
                                           ClickCase{52, 392, 2}, ClickCase{603, 200, 70},
                                           ClickCase{43, 200, 0}, ClickCase{604, 200, 0},
                                           ClickCase{300, 30, 0}, ClickCase{300, 393, 0}));

TEST(ConjunctionWindow, TheClickedNumberStaysThroughPeriodChangesAndAnIgnoredClick) {
  ProgramFixture program;
  // 335 lies in the column of 37, which spans 332 to 339.
  program.Do("press 1002\nclick 335 200\npress 1019\n");
  json calls = program.CallsOf(kCaption);
  EXPECT_EQ(program.State()["tested_number"], 37);
  EXPECT_TRUE(HasText(calls, "55,3:Past 6 Weeks - 42 Draws"));
  EXPECT_TRUE(HasText(calls, "440,3:37"));

  // The click at x 10 is left of the first column and paints nothing, so the period press after it
  // supplies the repaint to read.
  program.Do("click 10 200\npress 1017\n");
  EXPECT_EQ(program.State()["tested_number"], 37);
  EXPECT_TRUE(HasText(program.CallsOf(kCaption), "440,3:37"));
}

// The tested number 70 is drawn in 69 draws that together hold every other number 19 times.
data::DrawStore EqualCompanions() {
  std::vector<int> others;
  for (int n = 1; n <= 69; ++n) others.push_back(n);
  return analyses::fixtures::RecentStore([&](int record) {
    // The other records must leave 70 out, or its count would pass 69.
    if (record > 69) return analyses::fixtures::DrawWith({}, {70});
    // Each draw goes on in the cycle where the last one stopped: 69 draws of 19 take 1311 places,
    // exactly 19 turns through the 69 numbers.
    return analyses::fixtures::CycleDraw(others, 19 * (record - 1), 19, {70});
  });
}

TEST(ConjunctionWindow, EqualCompanionCountsChartOnTheFullScale) {
  ProgramFixture program;
  program.app().store() = EqualCompanions();
  program.app().state().tested_number = 70;
  program.Do("press 1002\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(HasText(calls, "528,3: 69"));
  // Lowest and highest count are both 19, a range of 0 that cannot be divided into a scale. The
  // chart then spans one count, with 20 labelled at 347 - 317 = 30 though no bar reaches it.
  EXPECT_TRUE(HasText(calls, "8,30: 20"));
  EXPECT_TRUE(HasText(calls, "612,30: 20"));
  EXPECT_TRUE(Has(calls, Line(36, 38, 40, 38, 1, "solid", kPurple)));
  EXPECT_TRUE(HasText(calls, "8,348: 19"));
  for (int n = 1; n <= 69; ++n) EXPECT_EQ(BarTop(calls, n), 356) << n;
  EXPECT_FALSE(HasGuideAt(calls, 356));
}

// A game's store of `draws` draws of `drawn` numbers from `pool`, each run of numbers starting
// one further on than the last.
data::DrawStore RunsOf(int pool, int drawn, int draws) {
  data::DrawStore store =
      data::DrawStore::Empty(data::Game{.name = "other", .pool = pool, .drawn = drawn}, 0);
  for (int d = 0; d < draws; ++d) {
    data::Draw draw{};
    for (int k = 0; k < drawn; ++k) {
      // Runs wrap past the end of the pool: with 90 numbers, day 80 draws 81 to 90 and then 1 to
      // 10. `drawn` must not exceed `pool`, or a number would come twice.
      draw[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((d + k) % pool + 1);
    }
    // Wrapping leaves a run out of order. Only the first `drawn` places are sorted; sorting the
    // whole array would bring the zeros of its unused places to the front.
    std::sort(draw.begin(), draw.begin() + drawn);
    EXPECT_TRUE(store.AddDrawOnDay(d, draw, nullptr));
  }
  return store;
}

// 90 numbers stand 6 pixels apart from x 57, and a click on the last column tests 90; a tested
// number past a smaller pool starts the screen over at 1.
TEST(ConjunctionWindow, AnotherGamesPoolSpreadsItsBarsAndKeepsTheTestedNumberInIt) {
  ProgramFixture program;
  program.app().store() = RunsOf(90, 20, 200);
  program.Do("press 1002\nclick 591 200\n");
  EXPECT_EQ(program.app().state().tested_number, 90);
  const json calls = program.CallsOf(kCaption);
  // BarTop assumes columns 8 pixels apart, so bars are looked up here by x itself.
  const auto bar_at = [&calls](int x) {
    return std::any_of(calls.begin(), calls.end(), [x](const json& call) {
      return call["op"] == "line" && call["width"] == 3 && call["x1"] == x && call["y1"] == 355 &&
             call["color"] == kDarkBlue;
    });
  };
  EXPECT_TRUE(bar_at(57));
  // This is number 89, the last with a bar: 90 would stand at 591 but is the tested number.
  EXPECT_TRUE(bar_at(57 + 6 * 88));
  // x 56 is where number 2 stands in a pool of 70; here the bars nearest to it are at 57 and 63.
  EXPECT_FALSE(bar_at(8 * 2 + 40));

  ProgramFixture lotto;
  lotto.app().store() = RunsOf(49, 6, 50);
  lotto.app().state().tested_number = 70;
  lotto.Do("press 1002\n");
  EXPECT_EQ(lotto.app().state().tested_number, 1);
}

}  // namespace
