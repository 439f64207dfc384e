/*
 * Checks the random number screen by reading its ten panels back from the window's pixels and
 * comparing them with the set in the program's state. ReadDigit recognises one digit, ReadPanels
 * applies it to both positions of each panel, and ShownNumbers turns the framed panels into a
 * list. The state keeps ten entries even when fewer are shown, so tests compare the shown numbers
 * with its first entries and the rest with their earlier values. Size commands and the generate
 * button are sent by script, except where a test needs two commands with no paint between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "analyses/digit_font.h"
#include "model/random_set.h"
#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace {

using nlohmann::json;
using platform::Color;
using test_support::ProgramFixture;

constexpr char kCaption[] = "Random Numbers Generator";
// The background colour. A sampled pixel of this colour means no frame or an unlit cell.
constexpr Color kLightGray{192, 192, 192};

// What a panel of the screen shows, read from the client area's pixels.
struct ShownPanel {
  bool framed = false;
  Color frame{};
  Color digit{};
  int tens = -1;  // -1: the tens position is empty
  int units = -1;
  // With an empty tens position the units are the number, so an entirely empty panel gives -1.
  int number() const { return tens < 0 ? units : 10 * tens + units; }
};

// The digit whose lit cells are the ones found at the cell centres, -1 for none lit, -2 for a
// pattern that is no digit.
int ReadDigit(const platform::Bitmap& client, int left, int top, Color* color) {
  std::vector<analyses::DigitCell> lit;
  for (int row = 0; row < analyses::kDigitRows; ++row) {
    for (int column = 0; column < analyses::kDigitColumns; ++column) {
      // Cells are 10 pixels wide and 19 high, sampled near the middle. For the tens digit of the
      // first panel, at left 27 and top 33, the first sample is at (32, 43).
      const Color pixel = client.At(left + 10 * column + 5, top + 19 * row + 10);
      if (pixel == kLightGray) continue;
      // Cells are collected row by row, left to right. The comparison below is between whole
      // vectors, so it depends on LitCells listing its cells in the same order. The colour is left
      // untouched when no cell is lit.
      lit.push_back({row, column});
      *color = pixel;
    }
  }
  if (lit.empty()) return -1;
  for (int digit = 0; digit <= 9; ++digit) {
    if (analyses::LitCells(digit) == lit) return digit;
  }
  return -2;
}

std::array<ShownPanel, 10> ReadPanels(ProgramFixture& program) {
  const platform::Bitmap& client = program.desktop().front_window()->client_bitmap();
  std::array<ShownPanel, 10> panels;
  for (int i = 0; i < 10; ++i) {
    // Panels stand in two rows of five, 128 pixels apart across and 189 down. Panel 7 starts at
    // (256, 189).
    const int x0 = 128 * (i % 5);
    const int y0 = 189 * (i / 5);
    ShownPanel& panel = panels[static_cast<std::size_t>(i)];
    panel.frame = client.At(x0 + 8, y0 + 100);
    panel.framed = panel.frame != kLightGray;
    panel.tens = ReadDigit(client, x0 + 27, y0 + 33, &panel.digit);
    // Both digits write to the same colour field. The units are read last, so their colour is the
    // one kept when both positions are lit.
    panel.units = ReadDigit(client, x0 + 70, y0 + 33, &panel.digit);
  }
  return panels;
}

// The numbers of the framed panels, in panel order; fails the test on a panel out of place.
std::vector<int> ShownNumbers(ProgramFixture& program) {
  std::vector<int> numbers;
  // Once a wiped panel has been seen, a framed one may not follow: the shown numbers fill the
  // panels from the first without gaps.
  bool wiped = false;
  for (const ShownPanel& panel : ReadPanels(program)) {
    if (!panel.framed) {
      EXPECT_EQ(panel.units, -1) << "a wiped panel still shows digits";
      wiped = true;
      continue;
    }
    EXPECT_FALSE(wiped) << "a framed panel after a wiped one";
    EXPECT_GE(panel.units, 0);
    numbers.push_back(panel.number());
  }
  return numbers;
}

void ExpectDistinctAscending(const std::vector<int>& numbers) {
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  // Sorting alone would let equal neighbours pass, so the size of a set shows that no number is
  // repeated.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  for (int n : numbers) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 70);
  }
}

// Returns all ten entries of the state, including those beyond the size now shown.
std::vector<int> StateSet(ProgramFixture& program) {
  return program.State()["random_set"].get<std::vector<int>>();
}

TEST(RandomGeneratorWindow, TheFirstOpeningShowsTheStartUpSetSorted) {
  ProgramFixture program;
  // Taken before the screen opens, because opening sorts the set in the state as well.
  std::vector<int> start_up = StateSet(program);
  program.Do("press 1009\n");
  std::sort(start_up.begin(), start_up.end());
  EXPECT_EQ(ShownNumbers(program), start_up);
  EXPECT_EQ(StateSet(program), start_up);
  // The count in the state is one less than the numbers shown: 9 stands for ten.
  EXPECT_EQ(program.State()["random_count"], 9);
  const json frame_top = test_support::Line(1, 1, 636, 1, 3, "solid", test_support::kMagenta);
  const json calls = program.CallsOf(kCaption);
  EXPECT_NE(std::find(calls.begin(), calls.end(), frame_top), calls.end());
}

TEST(RandomGeneratorWindow, PanelsShowTheirNumbersInTheirColours) {
  ProgramFixture program;
  // Given out of order on purpose; the expected panels below list the same numbers ascending.
  program.app().state().random_set = {70, 5, 10, 20, 9, 33, 41, 58, 62, 1};
  program.Do("press 1009\n");
  struct Expected {
    int tens;
    int units;
    Color frame;
    Color digit;
  };
  constexpr Color kGray{127, 127, 127}, kBlue{0, 0, 255}, kMagenta{255, 0, 255},
      kOrange{255, 127, 0}, kCyan{0, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};
  // A number below 10 leaves the tens position empty; 10, 20 and 70 show a 0 in the units.
  const Expected expected[] = {
      {-1, 1, kGray, kBlue},   {-1, 5, kMagenta, kOrange}, {-1, 9, kCyan, kMagenta},
      {1, 0, kRed, kGreen},    {2, 0, kBlue, kRed},        {3, 3, kBlue, kRed},
      {4, 1, kRed, kGreen},    {5, 8, kGray, kBlue},       {6, 2, kMagenta, kOrange},
      {7, 0, kCyan, kMagenta},
  };
  const std::array<ShownPanel, 10> panels = ReadPanels(program);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(panels[i].framed);
    EXPECT_EQ(panels[i].tens, expected[i].tens);
    EXPECT_EQ(panels[i].units, expected[i].units);
    EXPECT_EQ(panels[i].frame, expected[i].frame);
    EXPECT_EQ(panels[i].digit, expected[i].digit);
  }
}

TEST(RandomGeneratorWindow, TheSizeMenuGeneratesASetOfThatSize) {
  ProgramFixture program;
  // A size command c asks for c - 199 numbers and leaves c - 200 in random_count: 201 gives two
  // numbers and 1, 209 gives ten and 9.
  program.Do("press 1009\nmenu 201\n");
  std::vector<int> shown = ShownNumbers(program);
  EXPECT_EQ(shown.size(), 2u);
  ExpectDistinctAscending(shown);
  EXPECT_EQ(program.State()["random_count"], 1);

  program.Do("menu 209\n");
  shown = ShownNumbers(program);
  EXPECT_EQ(shown.size(), 10u);
  ExpectDistinctAscending(shown);
  // At size ten nothing is left over, so the whole state must equal the panels.
  EXPECT_EQ(StateSet(program), shown);
}

TEST(RandomGeneratorWindow, TheButtonGeneratesANewSetOfTheCurrentSize) {
  ProgramFixture program;
  program.Do("press 1009\nmenu 203\n");
  const std::vector<int> before = StateSet(program);
  program.Do("press 1022\n");
  const std::vector<int> after = StateSet(program);
  const std::vector<int> shown = ShownNumbers(program);
  EXPECT_EQ(shown.size(), 4u);
  ExpectDistinctAscending(shown);
  // Only the first four entries belong to the current size. They must change, while the entries
  // from the fifth on keep their values.
  EXPECT_NE(shown, std::vector<int>(before.begin(), before.begin() + 4));
  EXPECT_EQ(std::vector<int>(after.begin() + 4, after.end()),
            std::vector<int>(before.begin() + 4, before.end()));
}

TEST(RandomGeneratorWindow, TheButtonLeavesAPendingSizeToTheRepaint) {
  ProgramFixture program;
  program.Do("press 1009\n");
  const std::vector<int> before = StateSet(program);
  // The size command and the button arrive before any paint.
  platform::Window& screen = *program.desktop().front_window();
  // The commands go straight to the window, so both arrive before Update below lets it paint. With
  // a size pending, the button must leave the set alone; the paint then generates the four numbers
  // once.
  screen.OnCommand(203);
  screen.OnCommand(1022);
  // A reference into the live state, read before the paint to show that neither command has
  // touched the set yet.
  const model::RandomSet& set = program.app().state().random_set;
  EXPECT_EQ(std::vector<int>(set.begin(), set.end()), before)
      << "the button generated while a size was pending";
  program.desktop().Update();

  const std::vector<int> after = StateSet(program);
  EXPECT_EQ(program.State()["random_count"], 3);
  EXPECT_EQ(std::vector<int>(after.begin() + 4, after.end()),
            std::vector<int>(before.begin() + 4, before.end()));
  const std::vector<int> shown = ShownNumbers(program);
  EXPECT_EQ(shown.size(), 4u);
  ExpectDistinctAscending(shown);
}

TEST(RandomGeneratorWindow, ReopeningAfterASmallerSetShowsTenDistinctNumbers) {
  ProgramFixture program;
  program.Do("press 1009\nmenu 201\npress 1013\n");
  // The two new numbers beside eight of the last set, which either of them may repeat.
  std::vector<int> stale = StateSet(program);
  std::sort(stale.begin(), stale.end());
  program.Do("press 1009\n");
  const std::vector<int> shown = ShownNumbers(program);
  EXPECT_EQ(shown.size(), 10u);
  ExpectDistinctAscending(shown);
  EXPECT_NE(shown, stale) << "the reopened screen shows the stale entries";
  // Reopening goes back to ten numbers, although the last size chosen was two.
  EXPECT_EQ(program.app().state().random_set_size, 10);
}

TEST(RandomGeneratorWindow, ARepaintShowsTheSameSetAgain) {
  ProgramFixture program;
  program.Do("press 1009\nmenu 205\n");
  const std::vector<int> before = StateSet(program);
  // Forces a paint with no size pending, which must draw the present set and not generate another.
  program.desktop().front_window()->InvalidateAll(true);
  program.desktop().Update();
  EXPECT_EQ(StateSet(program), before);
  // 205 asks for six numbers, so the panels show the first six entries in the order they have in
  // the state.
  EXPECT_EQ(ShownNumbers(program), std::vector<int>(before.begin(), before.begin() + 6));
}

TEST(RandomGeneratorWindow, AFixedSeedRepeatsTheSets) {
  // Two separate programs with the same seed run the same script, with both ways of generating a
  // set, the menu and the button. Equal panels show that the sets depend only on the seed and the
  // commands.
  ProgramFixture first(ProgramFixture::Options{.seed = 5, .store_path = std::nullopt});
  ProgramFixture second(ProgramFixture::Options{.seed = 5, .store_path = std::nullopt});
  const char* script = "press 1009\nmenu 206\npress 1022\n";
  first.Do(script);
  second.Do(script);
  EXPECT_EQ(ShownNumbers(first), ShownNumbers(second));
}

}  // namespace
