/*
 * Checks the menu, dialog and picture resources that the program looks up by name, against the
 * texts, ids and sizes written out here. Most tests fetch a template with FindMenuTemplate or
 * FindDialogTemplate and walk its public fields, while the test of other games builds live menus
 * with LoadMenuResource. Menus and dialogs meet in HelpDialogFor, which turns the id of a Help
 * item into the name of the dialog to open. The tests share no changing state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"
#include "resources/dialog_resources.h"
#include "resources/image_resources.h"
#include "resources/menu_resources.h"

namespace {

using platform::DialogControlKind;
using platform::MenuTemplate;
using resources::FindDialogTemplate;
using resources::FindMenuTemplate;
using resources::HelpDialogFor;

// The bars walked by the Help pop-up test. A menu left out of this list escapes that check without
// any failure.
const std::vector<std::string> kScreenMenus = {"menum", "menu0",  "menu1",  "menu2", "menu3",
                                               "menu4", "menu5",  "menu6",  "menu7", "menu8",
                                               "menu9", "menu_1", "menu_2", "menu_3"};

// Reads integers separated by any amount of white space and stops at the first thing that is not
// one, so "   8    9  10" gives 8, 9, 10. Row titles can thus be compared by value, whatever their
// padding.
std::vector<int> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> numbers;
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

TEST(ResourceLookup, NamesMatchWithoutRegardToCase) {
  // Must come first: two failed lookups would both give null and compare equal below.
  ASSERT_NE(FindMenuTemplate("menu_2"), nullptr);
  // Compares addresses, so both spellings must reach the very same template and not merely an
  // equal one.
  EXPECT_EQ(FindMenuTemplate("MENU_2"), FindMenuTemplate("menu_2"));
  EXPECT_EQ(FindMenuTemplate("MenuM"), FindMenuTemplate("menum"));
  ASSERT_NE(FindDialogTemplate("DIALOG_5A"), nullptr);
  EXPECT_EQ(FindDialogTemplate("dialog_5a"), FindDialogTemplate("DIALOG_5A"));
  EXPECT_EQ(FindDialogTemplate("About"), FindDialogTemplate("ABOUT"));
  EXPECT_EQ(resources::LoadIconResource("nv"), resources::LoadIconResource("NV"));
}

TEST(ResourceLookup, UnknownNamesFindNothing) {
  // Near misses of real names: a bare prefix, one digit too many, a suffix past menu_3, a hyphen
  // for the underscore and a trailing space. A lookup that matched prefixes or trimmed its input
  // would fail here.
  for (const char* name : {"", "menu", "menu10", "menu_4", "menu-1", "menum "}) {
    EXPECT_EQ(FindMenuTemplate(name), nullptr) << '"' << name << '"';
  }
  for (const char* name : {"", "DIALOG_10", "DIALOG_5C", "DIALOG-1", "ABOUT1"}) {
    EXPECT_EQ(FindDialogTemplate(name), nullptr) << '"' << name << '"';
  }
  // Pictures report a failed lookup by a width of 0, not by null. Bitmaps and icons have separate
  // names: NV exists as an icon and BITMAP_1 as a bitmap, and neither is found as the other kind.
  EXPECT_EQ(resources::LoadBitmapResource("NV").width(), 0);
  EXPECT_EQ(resources::LoadIconResource("BITMAP_1").width(), 0);
}

// The Help pop-up must end the bar, be the only one flagged, and open a help dialog with
// each of its items; a wrong id there would show no help at all.
TEST(MenuResources, EveryScreenMenuEndsWithItsHelpPopup) {
  for (const std::string& name : kScreenMenus) {
    SCOPED_TRACE(name);
    const MenuTemplate* menu = FindMenuTemplate(name);
    ASSERT_NE(menu, nullptr);
    // back() below is undefined on an empty vector, so the test has to stop here.
    ASSERT_FALSE(menu->items.empty());
    const MenuTemplate& help = menu->items.back();
    EXPECT_EQ(help.text, "Help");
    EXPECT_TRUE(help.help);
    // The range stops one short of the end to leave out the Help pop-up itself.
    EXPECT_TRUE(std::none_of(menu->items.begin(), menu->items.end() - 1,
                             [](const MenuTemplate& popup) { return popup.help; }));
    ASSERT_FALSE(help.items.empty());
    for (const MenuTemplate& item : help.items) {
      // An item with no items of its own is a command, so its id is what gets looked up on the
      // next line.
      EXPECT_TRUE(item.items.empty());
      EXPECT_FALSE(HelpDialogFor(item.id).empty()) << item.id << " " << item.text;
    }
  }
}

TEST(MenuResources, PopupsOfTheBarAreInOrder) {
  // The name must be one that exists, since the lookup's result is dereferenced at once.
  auto titles = [](const char* name) {
    std::vector<std::string> out;
    for (const MenuTemplate& popup : FindMenuTemplate(name)->items) out.push_back(popup.text);
    return out;
  };
  using Titles = std::vector<std::string>;
  EXPECT_EQ(titles("menum"), (Titles{"About", "Help"}));
  EXPECT_EQ(titles("menu5"), (Titles{"Go Back", "Go Forward", "Help"}));
  EXPECT_EQ(titles("menu8"), (Titles{"Go Back", "Go Forward", "Help"}));
  EXPECT_EQ(titles("menu9"), (Titles{"Number to Test", "Time Period", "Help"}));
  EXPECT_EQ(titles("menu0"), (Titles{"Numbers to Generate", "Help"}));
  EXPECT_EQ(titles("menu2"), (Titles{"Number to Test", "Help"}));
  EXPECT_EQ(titles("menu_2"), (Titles{"Number to Test", "Help"}));
}

TEST(MenuResources, NumberToTestHoldsTenRowsOfSevenNumbers) {
  for (const char* name : {"menu2", "menu9", "menu_2"}) {
    SCOPED_TRACE(name);
    const MenuTemplate& popup = FindMenuTemplate(name)->items.front();
    ASSERT_EQ(popup.text, "Number to Test");
    ASSERT_EQ(popup.items.size(), 10u);
    // Runs on across the rows and is not reset, so the item in row r and column c, both from 0, is
    // number 7r + c + 1. The last one, row 9 and column 6, is 70 with id 670.
    int number = 0;
    for (const MenuTemplate& row : popup.items) {
      ASSERT_EQ(row.items.size(), 7u) << row.text;
      std::vector<int> expected_title;
      for (const MenuTemplate& item : row.items) {
        ++number;
        expected_title.push_back(number);
        EXPECT_EQ(item.id, 600 + number);
        EXPECT_TRUE(item.items.empty());
        // The second row mixes one and two digits, so 8 and 9 get two spaces to line up with 10 to
        // 14. Numbers 1 to 7 fill a row of their own and stay unpadded.
        const std::string text =
            number == 8 || number == 9 ? "  " + std::to_string(number) : std::to_string(number);
        EXPECT_EQ(item.text, text);
      }
      // Compares the numbers in the title only; the exact spacing is pinned for three rows after
      // the loop.
      EXPECT_EQ(Numbers(row.text), expected_title) << '"' << row.text << '"';
    }
    EXPECT_EQ(popup.items[0].text, "   1    2    3    4    5    6    7");
    EXPECT_EQ(popup.items[1].text, "   8    9  10  11  12  13  14");
    EXPECT_EQ(popup.items[9].text, " 64  65  66  67  68  69  70");
  }
}

// The menus of another game offer its numbers and its largest set; menus with neither stay as
// the built-in game's.
TEST(MenuResources, AnotherGamesMenusOfferItsNumbersAndSets) {
  // 90 numbers make 12 full rows of seven, which end at 84, and a 13th row with the remaining six,
  // 85 to 90. Ids still follow 600 + number, hence 690.
  const auto menu = resources::LoadMenuResource("menu2", {.pool = 90, .most_generated = 10});
  const platform::MenuItem& popup = menu->items().front();
  ASSERT_EQ(popup.text, "Number to Test");
  ASSERT_EQ(popup.popup->items().size(), 13u);
  const platform::Menu& last_row = *popup.popup->items().back().popup;
  EXPECT_EQ(popup.popup->items().back().text, " 85  86  87  88  89  90");
  ASSERT_EQ(last_row.items().size(), 6u);
  EXPECT_EQ(last_row.items().back().id, 690);

  // 49 divides evenly by seven, so there must be exactly 7 rows and no empty one after them.
  const auto lotto = resources::LoadMenuResource("menu2", {.pool = 49, .most_generated = 6});
  EXPECT_EQ(lotto->items().front().popup->items().size(), 7u);
  // Set sizes start at 2, so a largest set of 6 leaves five items, 2 to 6.
  const auto sets = resources::LoadMenuResource("menu0", {.pool = 49, .most_generated = 6});
  const platform::Menu& counts = *sets->items().front().popup;
  ASSERT_EQ(counts.items().size(), 5u);
  EXPECT_EQ(counts.items().back().text, "  6 Numbers");
  EXPECT_EQ(resources::LoadMenuResource("menu4", {.pool = 90})->items().size(),
            resources::LoadMenuResource("menu4")->items().size());
}

// Two spaces stand in for each missing digit, so shorter counts line up with "1000 Draws" and "10
// Numbers". Trimming the texts on loading would break this.
TEST(MenuResources, PaddedItemTextsKeepTheirLeadingSpaces) {
  const MenuTemplate& go_back = FindMenuTemplate("menu5")->items[0];
  ASSERT_EQ(go_back.items.size(), 4u);
  EXPECT_EQ(go_back.items[0].text, "  100 Draws");
  EXPECT_EQ(go_back.items[3].text, "1000 Draws");
  EXPECT_EQ(go_back.items[3].id, 304);
  EXPECT_EQ(FindMenuTemplate("menu8")->items[1].items[0].id, 401);

  const MenuTemplate& counts = FindMenuTemplate("menu0")->items[0];
  ASSERT_EQ(counts.items.size(), 9u);
  EXPECT_EQ(counts.items.front().text, "  2 Numbers");
  // The ids run from 201 for a set of 2 to 209 for a set of 10, which is 199 + count at both ends.
  EXPECT_EQ(counts.items.front().id, 201);
  EXPECT_EQ(counts.items.back().text, "10 Numbers");
  EXPECT_EQ(counts.items.back().id, 209);
}

// Each help command, with the caption its dialog must show; the date topics differ between
// the main menu (113, 115, 116), the date selectors and the screens opened from them.
TEST(DialogResources, HelpCommandsOpenCaptionedDialogsWithOk) {
  const std::vector<std::pair<int, std::string>> kCases = {
      {109, "Frequency Analyses Help"},
      {110, "Regression Analyses Help"},
      {111, "Conjunction Analyses Help"},
      {112, "'OVERDUE' Chart Analyses Help"},
      {113, "Frequency Chart Help"},
      {1131, "Frequency Chart - Select Date Help"},
      {1132, "Frequency Chart Help"},
      {114, "'PATTERNS' Analyses Help"},
      {115, "Enter New or Change Old Data Help"},
      {1151, "Enter New or Change Old Data - Select Date Help"},
      {1152, "Enter New or Change Old Data Help"},
      {116, "Archives and Trend Graph Help"},
      {1161, "Archives and Trend Graph - Select Date Help"},
      {1162, "Trend Graph Help"},
      {117, "Skipping Habit Table Help"},
      {118, "Random Number Generator Help"},
  };
  // Collects the dialog names to show that no two commands share one. The captions can't prove it,
  // because 113 and 1132 have the same caption, as do 115 and 1152.
  std::set<std::string> names;
  for (const auto& [command, caption] : kCases) {
    SCOPED_TRACE(command);
    const std::string name(HelpDialogFor(command));
    names.insert(name);
    const platform::DialogTemplate* dialog = FindDialogTemplate(name);
    ASSERT_NE(dialog, nullptr) << name;
    EXPECT_EQ(dialog->caption, caption);
    EXPECT_TRUE(dialog->system_menu);
    // At least one text and the OK button; this also keeps back() and end() - 1 below valid.
    ASSERT_GE(dialog->controls.size(), 2u);
    const platform::DialogControl& ok = dialog->controls.back();
    EXPECT_EQ(ok.kind, DialogControlKind::kButton);
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    // Everything before the last control must be plain text with id -1, so the OK button is the
    // only control here with an id of its own.
    for (auto it = dialog->controls.begin(); it != dialog->controls.end() - 1; ++it) {
      EXPECT_EQ(it->kind, DialogControlKind::kText) << it->text;
      EXPECT_EQ(it->id, -1) << it->text;
      EXPECT_FALSE(it->text.empty());
    }
  }
  EXPECT_EQ(names.size(), kCases.size()) << "two help commands share a dialog";
  EXPECT_EQ(HelpDialogFor(1131), "DIALOG_5A");
  EXPECT_EQ(HelpDialogFor(118), "DIALOG_0");
}

TEST(DialogResources, OtherCommandsHaveNoHelpDialog) {
  // Ids just outside the valid runs, such as 108 and 119 around 109 to 118, or 1130 and 1133
  // around the date topics, plus 601, which is the menu item for number 1.
  for (int command : {0, 12, 108, 119, 1130, 1133, 1153, 1163, 601}) {
    EXPECT_TRUE(HelpDialogFor(command).empty()) << command;
  }
}

TEST(DialogResources, AboutBoxFramesItsTextsAndIcon) {
  const platform::DialogTemplate* about = FindDialogTemplate("ABOUT");
  ASSERT_NE(about, nullptr);
  // The trailing space is part of the caption.
  EXPECT_EQ(about->caption, "About ");
  // The checks below go by position, so the count is settled before any control is indexed.
  ASSERT_EQ(about->controls.size(), 5u);
  const auto& c = about->controls;
  EXPECT_EQ(c[0].kind, DialogControlKind::kCenteredText);
  EXPECT_EQ(c[0].id, 102);
  EXPECT_EQ(c[0].text, "Tarvel 'Keldo' Lottery Analyzer");
  EXPECT_EQ(c[1].kind, DialogControlKind::kIcon);
  // The icon control's text is the name of its picture, so it has to load as an icon 32 pixels
  // wide.
  EXPECT_EQ(resources::LoadIconResource(c[1].text).width(), 32);
  EXPECT_EQ(c[2].kind, DialogControlKind::kCenteredText);
  EXPECT_EQ(c[2].id, 103);
  EXPECT_EQ(c[3].kind, DialogControlKind::kButton);
  EXPECT_EQ(c[3].id, 1);
  EXPECT_EQ(c[4].kind, DialogControlKind::kBlackFrame);
  // The frame surrounds both texts and the icon but not the OK button.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(c[i].x, c[4].x);
    EXPECT_GE(c[i].y, c[4].y);
    EXPECT_LE(c[i].x + c[i].width, c[4].x + c[4].width);
    EXPECT_LE(c[i].y + c[i].height, c[4].y + c[4].height);
  }
  // y grows downwards, so the button's top edge lies strictly below the frame's bottom edge.
  EXPECT_GT(c[3].y, c[4].y + c[4].height);
}

// Both pictures must decode to their fixed sizes and use only the desktop's 16 colours.
TEST(ImageResources, PicturesDecodeToTheirSizesInSixteenColours) {
  // A set keeps its tuples sorted, which std::includes needs of both its ranges.
  const std::set<std::tuple<int, int, int>> palette = {
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  struct Case {
    platform::Bitmap image;
    int width;
    int height;
  };
  for (const Case& c : {Case{resources::LoadBitmapResource("bitmap_1"), 227, 140},
                        Case{resources::LoadIconResource("NV"), 32, 32}}) {
    EXPECT_EQ(c.image.width(), c.width);
    EXPECT_EQ(c.image.height(), c.height);
    std::set<std::tuple<int, int, int>> used;
    for (const platform::Color& p : c.image.pixels()) used.insert({p.r, p.g, p.b});
    // True when every colour used is in the palette. An empty picture would pass this too, so the
    // size checks above and the colour count below are needed as well.
    EXPECT_TRUE(std::includes(palette.begin(), palette.end(), used.begin(), used.end()));
    EXPECT_GT(used.size(), 4u) << "the picture is nearly blank";
  }
}

}  // namespace
