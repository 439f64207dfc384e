#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/recent_store_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using test_support::HasText;
using test_support::kBlack;
using test_support::kBlue;
using test_support::kPurple;
using test_support::kYellow;
using test_support::ProgramFixture;
using test_support::TextsOf;

constexpr char kCaption[] = "Skipping Habit Table";

json TextCall(const json& calls, int x, int y) {
  for (const json& call : calls) {
    if (call["op"] == "text" && call["x"] == x && call["y"] == y) return call;
  }
  return nullptr;
}

// The counts written in the table, as "x,y:text" of the purple texts.
std::vector<std::string> CellTexts(const json& calls) {
  json cells = json::array();
  for (const json& call : calls) {
    if (call["op"] == "text" && call["color"] == kPurple) cells.push_back(call);
  }
  return TextsOf(cells);
}

// A recount through the internal command draws no line: the grid belongs to the paint.
bool OnlyRedrawn(const json& calls) {
  return !calls.empty() && std::none_of(calls.begin(), calls.end(),
                                        [](const json& call) { return call["op"] == "line"; });
}

// 430 draws, more than were shipped: 69 in every third draw from the first, 68 in the first and
// the last two, 70 never.
data::DrawStore GrownStore() {
  std::vector<data::Draw> rows;
  for (int row = 0; row < 430; ++row) {
    std::vector<int> numbers;
    if (row % 3 == 0) numbers.push_back(69);
    if (row == 0 || row >= 428) numbers.push_back(68);
    rows.push_back(analyses::fixtures::DrawWith(numbers, {68, 69, 70}));
  }
  return analyses::fixtures::StoreOf(rows);
}

TEST(SkippingHabitWindow, PaintsTheTableFrameHeadingsAndLabel) {
  ProgramFixture program;
  program.Do("press 1008\n");
  const json calls = program.CallsOf(kCaption);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(TextCall(calls, 40 * i + 156, 40)["text"], std::to_string(i));
    EXPECT_EQ(TextCall(calls, 40 * i + 156, 40)["color"], kBlack);
    if (i > 0) {
      EXPECT_EQ(TextCall(calls, 111, 30 * i + 70)["text"], std::to_string(10 * i));
    }
  }
  EXPECT_EQ(TextCall(calls, 111, 70), nullptr) << "the first row has no heading";
  EXPECT_TRUE(HasText(calls, "500,7:Tested Number:"));
  EXPECT_TRUE(HasText(calls, "610,7: 1  "));
  EXPECT_TRUE(HasText(calls, "240,7:  Past 6 Months - 182 Draws        "));
  const auto wipes = std::count_if(calls.begin(), calls.end(), [](const json& call) {
    return call["op"] == "rect" && call["pen"] == json({192, 192, 192});
  });
  EXPECT_EQ(wipes, 100);
}

TEST(SkippingHabitWindow, TheShippedHistorySinceTheFirstDrawCountsItsFourHundredTwentyDraws) {
  ProgramFixture program;
  program.Do("press 1008\n");
  program.Calls();
  program.Do("menu 106\n");
  json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_EQ(program.State()["period"], 6);
  EXPECT_TRUE(HasText(calls, "240,7:  Draws since November 5, 1995"));
  EXPECT_EQ(TextCall(calls, 240, 7)["color"], kBlue);
  // The yellow count comes after the blue blank, so it stays.
  EXPECT_EQ(TextsOf(calls).back(), "200,7:420");
  EXPECT_EQ(calls.back()["color"], kYellow);

  program.Do("menu 101\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(HasText(calls, "200,7:          "));
  EXPECT_FALSE(HasText(calls, "200,7:420"));
}

TEST(SkippingHabitWindow, CommandsRecountTheTableAtOnce) {
  ProgramFixture program;
  program.app().store() = GrownStore();
  program.Do("press 1008\n");
  program.Calls();

  program.Do("menu 669\n");
  json calls = program.CallsOf(kCaption);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_TRUE(HasText(calls, "610,7:69  "));
  // Hits in rows 249..429 of 0..429, each two draws after the one before.
  EXPECT_EQ(CellTexts(calls), std::vector<std::string>{"227,70: 61"});

  program.Do("menu 106\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_EQ(CellTexts(calls), std::vector<std::string>{"227,70:143"});
  EXPECT_EQ(TextsOf(calls).back(), "200,7:430");

  // Never drawn: one open gap of every draw, in the last cell; a count that fell to 0 is blank.
  program.Do("press 1016\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_TRUE(HasText(calls, "610,7:70  "));
  EXPECT_EQ(CellTexts(calls), std::vector<std::string>{"507,340:  1"});

  // The first draw is not counted itself, but the gap after it is measured from it.
  program.Do("menu 105\npress 1015\n");
  program.Calls();
  program.Do("press 1015\n");
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_EQ(program.State()["tested_number"], 68);
  EXPECT_EQ(CellTexts(calls), (std::vector<std::string>{"147,70:  1", "507,340:  1"}));
}

TEST(SkippingHabitWindow, ACountOfFourDigitsIsWrittenInFull) {
  ProgramFixture program;
  // Number 1 is in every one of 1002 draws: 1001 gaps of 0 after the first draw.
  program.app().store() =
      analyses::fixtures::StoreOf(std::vector<data::Draw>(1002, analyses::fixtures::DrawWith({})));
  program.Do("press 1008\n");
  program.Calls();
  program.Do("menu 106\n");
  EXPECT_EQ(CellTexts(program.CallsOf(kCaption)), std::vector<std::string>{"147,70:1001"});
}

TEST(SkippingHabitWindow, NumberUpAtSeventyGivesOneAndRecounts) {
  ProgramFixture program;
  program.Do("press 1008\nmenu 670\n");
  program.Calls();
  program.Do("press 1016\n");
  const json calls = program.CallsOf(kCaption);
  EXPECT_EQ(program.State()["tested_number"], 1);
  EXPECT_TRUE(OnlyRedrawn(calls));
  EXPECT_TRUE(HasText(calls, "610,7: 1  "));
}

}  // namespace
