/*
 * Tests the window in which the twenty numbers of a draw are entered or changed. A test opens the
 * date selector with 1006, may step to the next, still empty draw with 1025, and opens the entry
 * window with 1023. Clicks then toggle cells of the number grid, and the recorded drawing calls
 * show which cells were framed, what the twenty slots hold and whether the data counts as valid.
 * Calls is read before an action so that only the drawing of that action is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace archive::testing {
namespace {

using nlohmann::json;
using test_support::AllGrayed;
using test_support::ClickOn;
using test_support::Has;
using test_support::HasFrame;
using test_support::kBlue;
using test_support::kDarkBlue;
using test_support::kDarkGreen;
using test_support::kLightGray;
using test_support::kPurple;
using test_support::kRed;
using test_support::kYellow;
using test_support::Line;
using test_support::ProgramFixture;
using test_support::Text;
using test_support::WindowOf;

constexpr char kCaption[] = "Enter New Data";
const std::vector<int> kLastDraw = {3,  6,  9,  10, 11, 16, 20, 22, 24, 26,
                                    27, 33, 39, 46, 49, 51, 55, 56, 58, 68};

// Numbers run down the columns, ten to a column. For 35 the column is 3 and the row 4, both from
// 0, so the frame starts at 39 * 3 + 51 = 168 and 37 * 4 + 48 = 196.
bool HasCellFrame(const json& calls, int number, const json& color) {
  const int column = (number - 1) / 10;
  const int row = (number - 1) % 10;
  return HasFrame(calls, 39 * column + 51, 37 * row + 48, 39 * column + 77, 37 * row + 74, 4,
                  color);
}

// The numbers that got a frame of the selection's width, whatever its colour.
std::vector<int> FramedCells(const json& calls) {
  std::vector<int> numbers;
  for (int n = 1; n <= 70; ++n) {
    // A deselected cell has its frame drawn over in light gray, so both colours count and the
    // result is the set of cells touched, not the set selected.
    if (HasCellFrame(calls, n, kRed) || HasCellFrame(calls, n, kLightGray)) numbers.push_back(n);
  }
  return numbers;
}

// Builds the expected text of slot k, five slots to a row. Slot 13 is at x 405 + 3 * 40 = 525 and
// y 140 + 2 * 40 = 220. An empty slot shows 0 in green.
json SlotText(int k, int value) {
  std::string text = std::to_string(value);
  // Pads to three places and adds a space: 7 becomes two spaces, 7 and a space. A value of four
  // digits would make the unsigned subtraction wrap, so values must stay below 1000.
  text = std::string(3 - text.size(), ' ') + text + " ";
  return Text(405 + 40 * (k % 5), 140 + 40 * (k / 5), text, value > 0 ? kPurple : kDarkGreen);
}

void ExpectSlots(const json& calls, const std::vector<int>& slots) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    EXPECT_TRUE(Has(calls, SlotText(static_cast<int>(k), slots[k]))) << "slot " << k;
  }
}

// Both messages are drawn at the same point, and the spaces around this one are part of the match.
const json kValid = Text(63, 418, "   Data is VALID and CAN be Saved    ", kBlue);
const json kInvalid = Text(63, 418, "Data is INVALID and CAN'T be Saved", kRed);

TEST(DataEntryWindow, OpensEmptyForTheNextDraw) {
  ProgramFixture program;
  program.Do("press 1006\npress 1025\npress 1023\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 13);
  const json* entry = WindowOf(state, kCaption);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ((*entry)["buttons"], json::parse(R"([
      {"id":1000,"text":"Save New Data and Exit","rect":[360,4,273,70]},
      {"id":1012,"text":"Exit without Saving","rect":[360,366,273,70]}])"));
  EXPECT_EQ((*entry)["menu"], json::parse(R"([
      {"id":1152,"text":"Enter New or Change Old Data Help","grayed":false}])"));
  // While the entry window is open, the selector beneath it must have its own help item grayed.
  EXPECT_TRUE(
      AllGrayed(*WindowOf(state, "Enter New or Change Old Data - Select Date"), {1151}, true));

  const json calls = program.CallsOf(kCaption);
  ExpectSlots(calls, std::vector<int>(20, 0));
  EXPECT_TRUE(Has(calls, kInvalid));
  EXPECT_TRUE(FramedCells(calls).empty());
  EXPECT_TRUE(Has(calls, Text(385, 100, "Sunday December 29, 1996", kYellow)));
  EXPECT_TRUE(Has(calls, Text(385, 80, "Enter New Data for:", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(43, 8, "Entering New or Changing Old Data", kDarkBlue)));
  // Column 3, row 4.
  EXPECT_TRUE(Has(calls, Text(173, 201, "35", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(56, 53, " 1", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Text(290, 386, "70", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Line(47, 412, 314, 412, 3, "solid", kDarkBlue)));
  EXPECT_TRUE(Has(calls, Line(317, 42, 317, 412, 3, "solid", kDarkBlue)));
  // These are the frames of the first and last slots: slot 19 is column 4, row 3, so it lies 160
  // pixels right of slot 0 and 120 below it.
  EXPECT_TRUE(HasFrame(calls, 397, 130, 433, 166, 3, kBlue));
  EXPECT_TRUE(HasFrame(calls, 557, 250, 593, 286, 3, kBlue));
}

TEST(DataEntryWindow, OpensFullAndValidForAStoredDraw) {
  ProgramFixture program;
  program.Do("press 1006\npress 1023\n");
  const json calls = program.CallsOf(kCaption);
  // Without the step to the next draw, the selector stands on the last stored one, so its numbers
  // arrive already selected.
  EXPECT_EQ(FramedCells(calls), kLastDraw);
  for (const int n : kLastDraw) EXPECT_TRUE(HasCellFrame(calls, n, kRed)) << n;
  ExpectSlots(calls, kLastDraw);
  EXPECT_TRUE(Has(calls, kValid));
  EXPECT_TRUE(Has(calls, Text(385, 100, "Saturday December 28, 1996", kYellow)));
}

TEST(DataEntryWindow, DeselectingMakesTheDataInvalidAndSelectingMakesItValidAgain) {
  ProgramFixture program;
  program.Do("press 1006\npress 1023\n");
  program.Calls();
  program.Do(ClickOn(3));
  json calls = program.CallsOf(kCaption);
  // Only the clicked cell is drawn again; the other nineteen keep their frames without new calls.
  EXPECT_EQ(FramedCells(calls), std::vector<int>{3});
  EXPECT_TRUE(HasCellFrame(calls, 3, kLightGray));
  std::vector<int> slots(kLastDraw.begin() + 1, kLastDraw.end());
  // The slots stay sorted with the empty ones first, so removing the 3 leaves a 0 in front of the
  // remaining nineteen.
  slots.insert(slots.begin(), 0);
  ExpectSlots(calls, slots);
  EXPECT_TRUE(Has(calls, kInvalid));

  program.Do(ClickOn(70));
  calls = program.CallsOf(kCaption);
  EXPECT_TRUE(HasCellFrame(calls, 70, kRed));
  // With 70 added there are twenty numbers again: the leading 0 goes, and 70 follows 68 at the
  // end.
  slots.erase(slots.begin());
  slots.push_back(70);
  ExpectSlots(calls, slots);
  EXPECT_TRUE(Has(calls, kValid));
}

TEST(DataEntryWindow, ATwentyFirstNumberChangesNothing) {
  ProgramFixture program;
  program.Do("press 1006\npress 1023\n");
  program.Calls();
  program.Do(ClickOn(1));
  const json calls = program.CallsOf(kCaption);
  // The click frames no cell, but the slots and the message are still drawn, with their old
  // content.
  EXPECT_TRUE(FramedCells(calls).empty());
  ExpectSlots(calls, kLastDraw);
  EXPECT_TRUE(Has(calls, kValid));
}

struct EdgeClick {
  int x;
  int y;
  std::optional<int> number;  // none: the click is outside the grid
};

TEST(DataEntryWindow, ClicksSelectTheCellTheyFallOnAndNothingOutsideTheGrid) {
  // The points sit on both sides of each limit. Columns are 39 wide from x 45, so 83 is still
  // column 0 and 84 begins column 1; rows are 37 high from y 42, so 78 is row 0 and 79 is row 1.
  // The last points inside are x 316 and y 411.
  const EdgeClick clicks[] = {
      {45, 60, 1}, {83, 60, 1}, {84, 60, 11}, {316, 60, 61}, {44, 60, {}}, {317, 60, {}},
      {60, 42, 1}, {60, 78, 1}, {60, 79, 2},  {60, 411, 10}, {60, 41, {}}, {60, 412, {}},
  };
  ProgramFixture program;
  program.Do("press 1006\npress 1025\npress 1023\n");
  for (const EdgeClick& c : clicks) {
    program.Calls();
    program.Do("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    const json calls = program.CallsOf(kCaption);
    if (c.number) {
      // Number 1 is clicked four times and so is selected and deselected in turn. FramedCells
      // accepts both frame colours, so the check holds either way.
      EXPECT_EQ(FramedCells(calls), std::vector<int>{*c.number}) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(calls.empty()) << c.x << "," << c.y;
    }
  }
}

TEST(DataEntryWindow, ARepaintRedrawsTheInputAsItStands) {
  ProgramFixture program;
  program.Do("press 1006\npress 1023\n" + ClickOn(3));
  program.Calls();
  platform::Window* entry = program.desktop().front_window();
  ASSERT_NE(entry, nullptr);
  // Forces a full repaint with no input, so what is drawn must come from the window's current
  // selection and not from the stored draw.
  entry->InvalidateAll(true);
  program.desktop().Update();
  const json calls = program.CallsOf(kCaption);
  EXPECT_FALSE(HasCellFrame(calls, 3, kRed));
  EXPECT_TRUE(HasCellFrame(calls, 6, kRed));
  EXPECT_TRUE(Has(calls, SlotText(0, 0)));
  EXPECT_TRUE(Has(calls, kInvalid));
}

TEST(DataEntryWindow, SavingNineteenNumbersDoesNothing) {
  ProgramFixture program;
  program.Do("press 1006\npress 1023\n" + ClickOn(3) + "press 1000\n");
  const json state = program.State();
  EXPECT_EQ(state["screen_state"], 13);
  // The main window, the selector and the entry window are all still open, and no file has been
  // written to the store path.
  EXPECT_EQ(state["windows"].size(), 3u);
  EXPECT_TRUE(state["dialog"].is_null());
  EXPECT_FALSE(std::filesystem::exists(program.store_path()));
}

TEST(DataEntryWindow, ExitWithoutSavingKeepsTheDrawAndTheSelection) {
  ProgramFixture program;
  // Removing 3 and adding 1 gives twenty numbers again, so the test leaves with a changed set that
  // is complete, and it must still be dropped.
  program.Do("press 1006\npress 1023\n" + ClickOn(3) + ClickOn(1) + "press 1012\n");
  json state = program.State();
  EXPECT_EQ(state["screen_state"], 7);
  EXPECT_EQ(state["windows"].size(), 2u);
  EXPECT_EQ(state["selected_record"], 182);
  EXPECT_TRUE(AllGrayed(state["windows"][1], {1151}, false));
  EXPECT_FALSE(std::filesystem::exists(program.store_path()));

  program.Calls();
  program.Do("press 1023\n");
  // Opening the window again shows the stored numbers, with 3 back and 1 gone.
  EXPECT_EQ(FramedCells(program.CallsOf(kCaption)), kLastDraw);
}

}  // namespace
}  // namespace archive::testing
