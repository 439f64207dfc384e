/*
 * Opens the overdue chart with button 1003 and checks its bars, guides and rating scale against
 * the recorded drawing calls. Two tests use the shipped draw history. The third replaces the store
 * before opening the screen, so that the scores are equal and the chart has no spread to show.
 * Heights are pixels above the baseline at y 355, and number n stands at x = 8n + 40 throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/recent_store_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::Has;
using test_support::HasText;
using test_support::kBlue;
using test_support::kDarkRed;
using test_support::kMagenta;
using test_support::Line;
using test_support::ProgramFixture;

constexpr char kCaption[] = "'OVERDUE' Chart";

bool HasDottedLine(const json& calls) {
  // Asks for the style with a default, so calls that carry no style count as not dotted.
  return std::any_of(calls.begin(), calls.end(),
                     [](const json& call) { return call.value("style", "") == "dot"; });
}

TEST(OverdueWindow, RatesTheShippedHistory) {
  ProgramFixture program;
  program.Do("press 1003\n");
  const json calls = program.CallsOf(kCaption);
  struct Bar {
    int number;
    int height;
  };
  // Samples both ends of the ratings and both halves of the chart, since the side a guide comes
  // from depends on the number.
  for (const Bar& bar : {Bar{19, 320}, Bar{13, 312}, Bar{54, 304}, Bar{47, 304}, Bar{57, 300},
                         Bar{51, 8}, Bar{46, 32}, Bar{22, 84}, Bar{23, 96}}) {
    SCOPED_TRACE(bar.number);
    const int x = 8 * bar.number + 40;
    const int y = 355 - bar.height;
    EXPECT_TRUE(Has(calls, Line(x, 355, x, y, 3, "solid", kDarkRed)));
    // Numbers up to 35 get their guide from the left scale, the others from the right. Number 19
    // has its bar at x 192 up to y 35, and a guide from x 45 on row 34, one pixel above the bar's
    // top.
    const int guide_x = bar.number <= 35 ? 45 : 605;
    EXPECT_TRUE(Has(calls, Line(guide_x, y - 1, x, y - 1, 1, "dot", kMagenta)));
  }
  // 41, the hottest number, shows a stub and no guide.
  EXPECT_TRUE(Has(calls, Line(368, 355, 368, 356, 3, "solid", kDarkRed)));
  // A guide ends at its bar, so a dotted line with x2 = 368 could only belong to number 41.
  EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const json& call) {
    return call.value("style", "") == "dot" && call.value("x2", 0) == 368;
  }));
}

TEST(OverdueWindow, TheRatingScaleRunsFromZeroToTenOnBothSides) {
  ProgramFixture program;
  program.Do("press 1003\n");
  const json calls = program.CallsOf(kCaption);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const std::string label = (k < 10 ? " " : "") + std::to_string(k);
    // A rating step is 33 pixels: the label for 10 is at 347 - 330 = 17 and its tick at 355 - 330
    // = 25.
    const std::string y = std::to_string(347 - 33 * k);
    EXPECT_TRUE(HasText(calls, "17," + y + ":" + label));
    EXPECT_TRUE(HasText(calls, "614," + y + ":" + label));
    const int tick = 355 - 33 * k;
    // Comparing with k > 0 checks both ways: the steps 1 to 10 have a tick, and 0 has a label but
    // must have no tick.
    EXPECT_EQ(Has(calls, Line(36, tick, 39, tick, 1, "solid", kBlue)), k > 0);
    EXPECT_EQ(Has(calls, Line(609, tick, 612, tick, 1, "solid", kBlue)), k > 0);
  }
  // Every number's digits are yellow: this screen highlights none.
  for (const json& call : calls) {
    // The digits under the chart are written from y 363 down, so this covers the tens and the
    // units but not the scale labels.
    if (call["op"] == "text" && call["y"] >= 363) {
      EXPECT_EQ(call["color"], json({255, 255, 0}));
    }
  }
}

TEST(OverdueWindow, EqualScoresLeaveEveryBarAtTheBaseline) {
  ProgramFixture program;
  // The store is replaced before the press because opening the screen rates whatever the store
  // holds.
  program.app().store() = analyses::fixtures::EvenStore();
  program.Do("press 1003\n");
  const json calls = program.CallsOf(kCaption);
  for (int n = 1; n <= 70; ++n) {
    const int x = 8 * n + 40;
    // With no difference between the scores, each number gets the same stub, ending one pixel
    // below the baseline.
    EXPECT_TRUE(Has(calls, Line(x, 355, x, 356, 3, "solid", kDarkRed))) << n;
  }
  EXPECT_FALSE(HasDottedLine(calls));
}

}  // namespace
