#include <gtest/gtest.h>

#include <algorithm>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::Has;
using test_support::HasText;
using test_support::kMagenta;
using test_support::kPurple;
using test_support::Line;
using test_support::ProgramFixture;
using test_support::TextsOf;

constexpr char kCaption[] = "Frequency Analyzer";

TEST(FrequencyAnalyzerWindow, OpensOnThePastSixMonthsWithTheShippedFigures) {
  ProgramFixture program;
  program.Do("press 1000\n");
  json calls = program.CallsOf(kCaption);
  std::vector<std::string> texts = TextsOf(calls);
  EXPECT_TRUE(HasText(texts, "425,5:Past 6 Months - 182 Draws"));
  // Counts from 36 (number 26) to 73 (number 46): scale 8, every third value labelled.
  EXPECT_TRUE(HasText(texts, "8,351: 36"));
  EXPECT_TRUE(HasText(texts, "612,351: 36"));
  // The scale is 8 pixels a count above the smallest, 36. Count 39 is 24 pixels up, so its label
  // is at 347 - 24 = 323; 42 is at 299 and 75 at 35.
  EXPECT_TRUE(HasText(texts, "8,323: 39"));
  EXPECT_TRUE(HasText(texts, "612,299: 42"));
  EXPECT_TRUE(HasText(texts, "8,35: 75"));
  EXPECT_FALSE(HasText(texts, "8,347: 37"));
  // Number 46 stands at x = 8 · 46 + 40 = 408, and its 73 draws reach 355 - 8 · 37 = 59. Its guide
  // comes from the right-hand scale on the same row.
  EXPECT_TRUE(Has(calls, Line(408, 355, 408, 59, 3, "solid", kPurple)));
  EXPECT_TRUE(Has(calls, Line(605, 59, 408, 59, 1, "dot", kMagenta)));
  // The least drawn number shows a stub and no guide.
  EXPECT_TRUE(Has(calls, Line(248, 355, 248, 356, 3, "solid", kPurple)));
  // Checks the whole chart, not just number 26: a dotted line on row 356 would be a guide
  // belonging to a stub.
  for (const json& call : calls) {
    if (call["op"] == "line" && call["style"] == "dot") {
      EXPECT_NE(call["y1"], 356);
    }
  }
  // The highest tick: k = 41, h = 328.
  EXPECT_TRUE(Has(calls, Line(37, 27, 39, 27, 1, "solid", kPurple)));
  // One tick further, k = 42, would be at 355 - 336 = 19 and must not be drawn.
  EXPECT_FALSE(Has(calls, Line(37, 19, 39, 19, 1, "solid", kPurple)));
}

TEST(FrequencyAnalyzerWindow, NumberAxisWritesTensAndUnitsInTwoRows) {
  ProgramFixture program;
  program.Do("press 1000\n");
  std::vector<std::string> texts = TextsOf(program.CallsOf(kCaption));
  // Number 5 is written at x = 8 · 5 + 36 = 76 with a blank in the tens row, y 363, and its units
  // at y 376. Number 42 shows both digits at x 372.
  EXPECT_TRUE(HasText(texts, "76,363: "));
  EXPECT_TRUE(HasText(texts, "76,376:5"));
  EXPECT_TRUE(HasText(texts, "372,363:4"));
  EXPECT_TRUE(HasText(texts, "372,376:2"));
}

// A period button's command number and the title that its chart must show.
struct PeriodCase {
  int button;
  const char* title;
};

class FrequencyPeriods : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(FrequencyPeriods, EachButtonRepaintsWithItsPeriod) {
  ProgramFixture program;
  program.Do("press 1000\n");
  // Leaves only the repaint caused by the period button in the next list of calls.
  program.Calls();
  program.Do("press " + std::to_string(GetParam().button) + "\n");
  json first = program.CallsOf(kCaption);
  EXPECT_TRUE(HasText(TextsOf(first), std::string("425,5:") + GetParam().title));
  // The buttons 1017 to 1021 map to periods 1 to 5 in order.
  EXPECT_EQ(program.State()["period"], GetParam().button - 1016);
  // Pressing the button of the period already shown must paint again, and call for call the same.
  program.Do("press " + std::to_string(GetParam().button) + "\n");
  EXPECT_EQ(program.CallsOf(kCaption), first);
}

INSTANTIATE_TEST_SUITE_P(AllPeriods, FrequencyPeriods,
                         ::testing::Values(PeriodCase{1017, "Past 6 Months - 182 Draws"},
                                           PeriodCase{1018, "Past 3 Months - 91 Draws"},
                                           PeriodCase{1019, "Past 6 Weeks - 42 Draws"},
                                           PeriodCase{1020, "Past 3 Weeks - 21 Draws"},
                                           PeriodCase{1021, "Past Week - 7 Draws"}));

TEST(FrequencyAnalyzerWindow, PastWeekLabelsEveryValue) {
  ProgramFixture program;
  program.Do("press 1000\npress 1021\n");
  std::vector<std::string> texts = TextsOf(program.CallsOf(kCaption));
  // Counts 0..6: scale 55, a label for every value from 1 to 6.
  EXPECT_TRUE(HasText(texts, "8,351:  0"));
  // One count is 55 pixels high, which leaves room for every label: 1 is at y 292 and 6 at y 17.
  // The smallest count has its own label at 351, a little below where this formula would put it.
  for (int v = 1; v <= 6; ++v) {
    EXPECT_TRUE(HasText(texts, "8," + std::to_string(347 - 55 * v) + ":  " + std::to_string(v)))
        << v;
  }
}

TEST(FrequencyAnalyzerWindow, ReopeningResetsThePeriod) {
  ProgramFixture program;
  // The week is chosen, the screen is left with 1013 and opened again. Period 5 must not survive;
  // the chart starts from period 1.
  program.Do("press 1000\npress 1021\npress 1013\npress 1000\n");
  EXPECT_EQ(program.State()["period"], 1);
  EXPECT_TRUE(HasText(TextsOf(program.CallsOf(kCaption)), "425,5:Past 6 Months - 182 Draws"));
}

}  // namespace

namespace {

// The pixels of `color` on row y of `client`, from x `left` to `right` inclusive.
int PixelsOnRow(const platform::Bitmap& client, int y, int left, int right, platform::Color color) {
  int found = 0;
  for (int x = left; x <= right; ++x) found += client.At(x, y) == color ? 1 : 0;
  return found;
}

constexpr platform::Color kBlackPixel{0, 0, 0};
constexpr platform::Color kTealPixel{0, 127, 127};

TEST(FrequencyAnalyzerWindow, ChanceBandsLieOverThePictureAndLeaveItWhenOff) {
  ProgramFixture program;
  program.Do("press 1000\n");
  const platform::Bitmap& client = program.desktop().front_window()->client_bitmap();
  const platform::Bitmap picture = client;
  program.Do("key b\n");
  // 182 draws: 52 expected, band 40..64; counts 36..73 at 8 pixels a count put them at
  // y 227, 323 and 131, across the chart between the scales.
  EXPECT_EQ(PixelsOnRow(client, 227, 42, 606, kBlackPixel), 565);
  for (const int y : {323, 131}) {
    const int dots = PixelsOnRow(client, y, 42, 606, kTealPixel);
    EXPECT_GT(dots, 200) << y;
    EXPECT_LT(dots, 400) << y << ": dotted, not solid";
  }
  // The words in the free space left of the title, and nothing of the overlay elsewhere.
  int words = 0;
  for (int y = 5; y < 21; ++y) words += PixelsOnRow(client, y, 48, 420, kTealPixel);
  EXPECT_GT(words, 100);
  // 7 numbers outside where chance gives 2.8, too many for the room of the long line: the short
  // one, and their bars in the report's red.
  EXPECT_TRUE(HasText(TextsOf(program.CallsOf(kCaption)),
                      "48,5:7 outside, chance gives 2.8: more, p = 0.022"));
  EXPECT_EQ(PixelsOnRow(client, 354, 42, 606, platform::kBandRed), 7 * 3);
  EXPECT_EQ(PixelsOnRow(picture, 227, 42, 606, kBlackPixel), 0);
  EXPECT_EQ(program.State()["chance_bands"], true);

  program.Do("key B\n");
  EXPECT_TRUE(client == picture) << "off again, the picture is the screen's own";
}

}  // namespace
