/*
 * Drives the menus from the item tree up to whole desktops. The first tests look at the Menu tree
 * and the layout of the bar; the fixture then sends clicks and keys to a Desktop with one window
 * and reads the open levels, the composed pixels and the commands the window recorded. Two tests
 * follow keyboard focus between a window and its buttons. The last one uses MenuTracker without a
 * desktop, to show that it returns a choice and leaves the sending to its caller.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu_painter.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/test_window.h"

namespace platform {
namespace {

using ui_test::Centre;
using ui_test::Click;
using ui_test::Command;
using ui_test::kMainStyle;
using ui_test::Popup;
using ui_test::SampleWindow;
using ui_test::TestWindow;

// Builds a tree in which command 3 stands both at path 0, 1, 1 and at path 1, 0, so that a search
// stopping at the first match would leave the second one enabled.
TEST(MenuTest, GraysAndFindsCommandsThroughCascades) {
  // The same command may stand in two pop-ups; graying reaches both.
  const std::unique_ptr<Menu> menu = Menu::FromTemplate(Popup(
      "", {Popup("A", {Command(1, "one"), Popup("Deeper", {Command(2, "two"), Command(3, "x")})}),
           Popup("B", {Command(3, "three")})}));

  EXPECT_TRUE(menu->EnableItem(3, false));
  EXPECT_TRUE(menu->IsGrayed(3));
  EXPECT_TRUE(menu->items()[0].popup->items()[1].popup->items()[1].grayed);
  EXPECT_TRUE(menu->items()[1].popup->items()[0].grayed);
  EXPECT_FALSE(menu->IsGrayed(2));
  EXPECT_TRUE(menu->EnableItem(3, true));
  EXPECT_FALSE(menu->IsGrayed(3));

  EXPECT_FALSE(menu->EnableItem(99, false)) << "a missing item changes nothing";
  EXPECT_EQ(menu->FindItem(99), nullptr);
  EXPECT_EQ(menu->FindItem(2)->text, "two");
  // Each step is an index within its pop-up: item 0 of the bar is A, its item 1 is Deeper, and
  // item 0 there is command 2.
  EXPECT_EQ(menu->PathTo(2), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(menu->PathTo(3), (std::vector<int>{0, 1, 1})) << "depth first";
  EXPECT_TRUE(menu->PathTo(99).empty());
}

// The first two titles are packed from the bar's left edge and the third ends at its right edge,
// so the free space lies between the second and the third. Each title takes the bar's full height,
// 38 - 20 = 18.
TEST(MenuTest, HelpStandsAtTheRightEndOfTheBar) {
  const std::unique_ptr<Menu> menu = Menu::FromTemplate(ui_test::SampleMenu());
  const Rect bar{1, 20, 639, 38};
  const std::vector<Rect> rects = MenuPainter::BarItemRects(*menu, bar);

  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].left, 1);
  EXPECT_EQ(rects[1].left, rects[0].right);
  EXPECT_EQ(rects[2].right, 639);
  EXPECT_GT(rects[2].left, rects[1].right);
  for (const Rect& r : rects) EXPECT_EQ(r.Height(), 18);
}

// Gives each test a fresh desktop with the sample window. The desktop owns the window and window_
// only borrows it, so the pointer is good for as long as desktop_ lives. The window records its
// commands in order and nothing clears them, so later checks in a test see the earlier ones too.
class MenuInputTest : public testing::Test {
 protected:
  MenuInputTest() {
    window_ = static_cast<TestWindow*>(
        &desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle, {101, 109, 605})));
    desktop_.Update();
  }
  // The title must exist, because the result is dereferenced without a check.
  Point Title(int index) { return Centre(*desktop_.MenuBarItemRect(*window_, index)); }
  // Level 0 is the pull-down and level 1 the cascade beside it. The level must be open when this
  // is called, so a test has to click its way there first.
  Point Item(int level, int index) { return Centre(*desktop_.OpenMenuItemRect(level, index)); }

  Desktop desktop_{640, 480};
  TestWindow* window_;
};

TEST_F(MenuInputTest, ClickingATitleOpensItsPopupAndAnItemSendsItsCommand) {
  Click(desktop_, Title(0));
  ASSERT_EQ(desktop_.open_menu_levels(), 1);
  const Rect title = *desktop_.MenuBarItemRect(*window_, 0);
  const Bitmap& frame = desktop_.Compose();
  EXPECT_EQ(frame.At(title.left + 1, title.top + 1), kHighlight) << "the open title is highlighted";
  const Rect first = *desktop_.OpenMenuItemRect(0, 0);
  EXPECT_EQ(first.top, 40) << "the pop-up opens just below the bar";
  // Opening by mouse selects no item, so the first one still has the plain white ground.
  EXPECT_EQ(frame.At(first.left + 1, first.top + 1), kWhite);

  Click(desktop_, Item(0, 0));
  // Comparing the whole list also shows that the command was sent just once.
  EXPECT_EQ(window_->commands, std::vector<int>{101});
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  EXPECT_EQ(desktop_.Compose().At(title.left + 1, title.top + 1), kWhite);
}

TEST_F(MenuInputTest, CascadesOpenBesideTheirItemAndCloseOutsideTheirLineage) {
  Click(desktop_, Title(1));
  Click(desktop_, Item(0, 0));
  ASSERT_EQ(desktop_.open_menu_levels(), 2);
  const Rect parent_item = *desktop_.OpenMenuItemRect(0, 0);
  const Rect first = *desktop_.OpenMenuItemRect(1, 0);
  EXPECT_GE(first.left, parent_item.right) << "beside the item";
  EXPECT_EQ(first.top, parent_item.top);

  // Hovering the other cascading item replaces the open sub-pop-up.
  desktop_.MouseMove(Item(0, 1));
  ASSERT_EQ(desktop_.open_menu_levels(), 2);
  // The level count is 2 before and after the move, so the new position is what tells that the
  // pop-up was replaced: it now lines up with item 1 instead of item 0.
  EXPECT_EQ(desktop_.OpenMenuItemRect(1, 0)->top, desktop_.OpenMenuItemRect(0, 1)->top);
  const Rect hovered = *desktop_.OpenMenuItemRect(0, 1);
  EXPECT_EQ(desktop_.Compose().At(hovered.left + 2, hovered.top + 2), kHighlight);

  // The second item of this cascade sends 605, while the same place in the first cascade sends
  // 602.
  Click(desktop_, Item(1, 1));
  EXPECT_EQ(window_->commands, std::vector<int>{605});
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
}

TEST_F(MenuInputTest, GrayedItemsCannotBeChosen) {
  window_->menu()->EnableItem(101, false);
  Click(desktop_, Title(0));
  // The rectangle is kept because the next click closes the menu; it serves again once the same
  // title is reopened, when the pop-up stands in the same place.
  const Rect item = *desktop_.OpenMenuItemRect(0, 0);
  Click(desktop_, Item(0, 0));
  EXPECT_TRUE(window_->commands.empty());
  // A click on a grayed item still closes the menu, though it sends nothing.
  EXPECT_EQ(desktop_.open_menu_levels(), 0);

  window_->menu()->EnableItem(101, true);
  Click(desktop_, Title(0));
  Click(desktop_, Centre(item));
  EXPECT_EQ(window_->commands, std::vector<int>{101});
}

TEST_F(MenuInputTest, AClickOutsideClosesEveryMenuAndDoesNothingElse) {
  Click(desktop_, Title(1));
  Click(desktop_, Item(0, 0));
  ASSERT_EQ(desktop_.open_menu_levels(), 2);
  // The window records button presses in the same list as menu commands, so an empty list proves
  // that the button was not pressed.
  Click(desktop_, ui_test::ButtonCentre(*window_, 1000));
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  EXPECT_TRUE(window_->commands.empty()) << "the closing click does not reach the button";
}

TEST_F(MenuInputTest, ClickingTheOpenTitleAgainClosesItAndAnotherTitleSwitches) {
  Click(desktop_, Title(0));
  Click(desktop_, Title(0));
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  // From here one title is open while another is clicked: the level count stays 1 because the new
  // pull-down takes the old one's place.
  Click(desktop_, Title(0));
  Click(desktop_, Title(2));
  ASSERT_EQ(desktop_.open_menu_levels(), 1);
  // The Help pop-up is kept on the desktop although its title stands at the right edge.
  EXPECT_LE(desktop_.OpenMenuItemRect(0, 0)->right, 640);
  Click(desktop_, Item(0, 0));
  EXPECT_EQ(window_->commands, std::vector<int>{109});
}

TEST_F(MenuInputTest, KeysWalkTheOpenMenus) {
  Click(desktop_, Title(1));
  // After opening by mouse the first Down selects item 0 and the second item 1. Right opens its
  // cascade with the first item selected, so one more Down reaches the second, 605.
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kRight);
  ASSERT_EQ(desktop_.open_menu_levels(), 2);
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kEnter);
  desktop_.Update();
  EXPECT_EQ(window_->commands, std::vector<int>{605});

  Click(desktop_, Title(1));
  Click(desktop_, Item(0, 0));
  desktop_.KeyDown(Key::kEscape);
  EXPECT_EQ(desktop_.open_menu_levels(), 1) << "Escape closes one level";
  desktop_.KeyDown(Key::kEscape);
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
}

// Which bar title the open pull-down hangs from; -1 when none is open.
int OpenTitle(const Desktop& desktop, const Window& window) {
  // This check has to come first, since with no menu open there is no item rectangle to
  // dereference below.
  if (desktop.open_menu_levels() == 0) return -1;
  const int left = desktop.OpenMenuItemRect(0, 0)->left;
  // The loop ends at the first index without a rectangle, so the number of titles need not be
  // known.
  for (int i = 0; desktop.MenuBarItemRect(window, i); ++i) {
    const Rect title = *desktop.MenuBarItemRect(window, i);
    // The pop-up's items need not start exactly under the title's edge, so up to 4 pixels either
    // way count as a match.
    if (left >= title.left - 4 && left <= title.left + 4) return i;
  }
  // The Help pop-up is pushed left to stay on the desktop.
  return 2;
}

TEST_F(MenuInputTest, FTenOrAltAloneHighlightTheFirstTitleAndTheArrowsWalkTheBar) {
  // Both keys run through the same steps, and each round must end with the bar left, or the next
  // one would start from a highlighted title.
  for (const Key start : {Key::kF10, Key::kAlt}) {
    desktop_.KeyDown(start);
    EXPECT_EQ(desktop_.selected_menu_title(), 0);
    EXPECT_EQ(desktop_.open_menu_levels(), 0) << "the title is highlighted, not opened";
    desktop_.KeyDown(Key::kRight);
    EXPECT_EQ(desktop_.selected_menu_title(), 1);
    // From title 1 the first Left goes to 0 and the second wraps to 2, the last title.
    desktop_.KeyDown(Key::kLeft);
    desktop_.KeyDown(Key::kLeft);
    EXPECT_EQ(desktop_.selected_menu_title(), 2) << "Left goes round to Help";
    desktop_.KeyDown(start);
    EXPECT_EQ(desktop_.selected_menu_title(), -1) << "the same key leaves the bar again";
  }
  desktop_.KeyDown(Key::kF10);
  const Rect title = *desktop_.MenuBarItemRect(*window_, 0);
  EXPECT_EQ(desktop_.Compose().At(title.left + 1, title.top + 1), kHighlight);

  // Down opens the highlighted menu with its first item selected; Right opens the next one.
  desktop_.KeyDown(Key::kDown);
  EXPECT_EQ(OpenTitle(desktop_, *window_), 0);
  EXPECT_EQ(desktop_.selected_menu_item(), 0);
  // The selected item opens no cascade, so Right moves along the bar instead and opens the next
  // title's menu.
  desktop_.KeyDown(Key::kRight);
  EXPECT_EQ(OpenTitle(desktop_, *window_), 1);
  EXPECT_EQ(desktop_.selected_menu_item(), 0);

  // Escape steps back one level: the pop-up closes and its title stays highlighted.
  desktop_.KeyDown(Key::kEscape);
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  EXPECT_EQ(desktop_.selected_menu_title(), 1);
  // Left works on the highlighted title alone, from 1 to 0. Enter then opens that menu with item 0
  // selected, so the following Down and Enter choose item 1, command 102.
  desktop_.KeyDown(Key::kLeft);
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(OpenTitle(desktop_, *window_), 0) << "Enter opens as Down does";
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kEnter);
  desktop_.Update();
  EXPECT_EQ(window_->commands, std::vector<int>{102});
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  EXPECT_EQ(desktop_.selected_menu_title(), -1) << "choosing an item leaves the bar";

  // A click ends the keyboard's highlight and does what it does anyway.
  desktop_.KeyDown(Key::kAlt);
  // Alt highlighted title 0, but the click lands on title 1, and that is the menu that must open.
  Click(desktop_, Title(1));
  EXPECT_EQ(OpenTitle(desktop_, *window_), 1);
}

TEST_F(MenuInputTest, AnUnderlinedLetterPicksItsItemOrOpensItsMenu) {
  // This replaces the sample menu. A single ampersand marks the next character as the item's
  // letter and is dropped from the text; a doubled one stands for a plain ampersand.
  window_->AttachMenu(Menu::FromTemplate(
      Popup("", {Popup("&File", {Command(101, "&Open"), Command(102, "Save &As"),
                                 Popup("&More", {Command(103, "Fish && &Chips")})}),
                 Popup("&Numbers", {Command(601, "&1")})})));
  desktop_.Update();
  const auto& file = window_->menu()->items()[0];
  EXPECT_EQ(file.text, "File");
  EXPECT_EQ(file.popup->items()[1].text, "Save As");
  // Underlines are indexes into the text after the marks are gone: in "Save As" the A is at 5, and
  // in "Fish & Chips" the C is at 7, with the doubled ampersand counted once.
  EXPECT_EQ(file.popup->items()[1].underline, 5);
  EXPECT_EQ(file.popup->items()[2].popup->items()[0].text, "Fish & Chips");
  EXPECT_EQ(file.popup->items()[2].popup->items()[0].underline, 7);

  // The letter's underline is drawn in the title's text colour.
  const Rect title = *desktop_.MenuBarItemRect(*window_, 0);
  const Bitmap& frame = desktop_.Compose();
  // The probe is one pixel into the title's text, past the padding, and low in the bar where the
  // underline runs.
  EXPECT_EQ(frame.At(title.left + MenuPainter::kBarItemPadding + 1, title.top + 15), kMenuText);

  // The letter is marked as a capital N and typed in lower case: case does not matter.
  desktop_.AltCharacter('n');
  EXPECT_EQ(OpenTitle(desktop_, *window_), 1) << "Alt with a title's letter opens its menu";
  // An item's letter chooses it at once, with no Enter.
  desktop_.Character('1');
  EXPECT_EQ(window_->commands, std::vector<int>{601});

  desktop_.KeyDown(Key::kF10);
  desktop_.Character('F');
  EXPECT_EQ(OpenTitle(desktop_, *window_), 0) << "a letter opens a highlighted bar's menu";
  desktop_.Character('x');
  EXPECT_EQ(desktop_.open_menu_levels(), 1) << "a letter no item has changes nothing";
  desktop_.Character('m');
  EXPECT_EQ(desktop_.open_menu_levels(), 2) << "a cascade's letter opens it";
  // Letters now apply to the innermost open pop-up, so this chooses 103 in the cascade.
  desktop_.Character('c');
  EXPECT_EQ(window_->commands, (std::vector<int>{601, 103}));
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
}

TEST_F(MenuInputTest, FOneChoosesTheWindowsHelpAsItsHelpMenuWould) {
  desktop_.KeyDown(Key::kF1);
  desktop_.Update();
  EXPECT_EQ(window_->commands, std::vector<int>{109});
  // Help still holds a single item here, so F1 neither sends its command nor opens the menu in its
  // place.
  window_->menu()->EnableItem(109, false);
  desktop_.KeyDown(Key::kF1);
  EXPECT_EQ(window_->commands, std::vector<int>{109}) << "a grayed help item stays unchosen";

  // A Help menu of several topics opens for the user to pick one.
  auto& help = window_->menu()->items()[2].popup->items();
  // A second item in the pop-up changes what F1 does: it opens the menu instead of choosing for
  // the user. Item 109 is still grayed, so 110 is the one that can be chosen.
  help.push_back(
      MenuItem{.id = 110, .text = "More Help", .grayed = false, .help = false, .popup = nullptr});
  desktop_.KeyDown(Key::kF1);
  EXPECT_EQ(OpenTitle(desktop_, *window_), 2);
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kEnter);
  desktop_.Update();
  EXPECT_EQ(window_->commands, (std::vector<int>{109, 110}));
}

TEST_F(MenuInputTest, TheSystemMenuHoldsTheProgramsItemsAboveCloseAfterASeparator) {
  window_->SetSystemMenuItems({Command(2001, "Import..."), Command(2002, "Export...")});
  window_->system_menu()->CheckItem(2002, true);
  desktop_.KeyDown(Key::kAltSpace);
  ASSERT_EQ(desktop_.open_menu_levels(), 1);
  // The program's two items take places 0 and 1, which puts the separator at 2 and Close at 3.
  const Rect separator = *desktop_.OpenMenuItemRect(0, 2);
  EXPECT_EQ(separator.Height(), MenuPainter::kSeparatorHeight);
  const Bitmap& frame = desktop_.Compose();
  // The line runs through the middle of the separator's height, and the row at its top stays
  // white.
  EXPECT_EQ(frame.At(separator.left + 20, separator.top + separator.Height() / 2), kFrameLine);
  EXPECT_EQ(frame.At(separator.left + 20, separator.top), kWhite);

  // The arrows pass over the separator both ways; a click on it chooses nothing.
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kUp);
  Click(desktop_, Centre(separator));
  ASSERT_EQ(desktop_.open_menu_levels(), 1);
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(window_->commands, std::vector<int>{2002});
  EXPECT_EQ(desktop_.open_menu_levels(), 0);

  // Close still closes, and never reaches OnCommand.
  desktop_.KeyDown(Key::kAltSpace);
  // Up from the first item wraps round to the last, which is Close.
  desktop_.KeyDown(Key::kUp);
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(window_->commands, std::vector<int>{2002});
  desktop_.Update();
  // Closing the main window is what makes the desktop quit.
  EXPECT_TRUE(desktop_.quit());
}

TEST_F(MenuInputTest, AltSpaceOpensOnlyASystemMenuThatIsThere) {
  // The second window has a caption and no system menu, while the main window behind it has one.
  // No menu may open, so the key must not fall back to the main window.
  TestWindow& screen = static_cast<TestWindow&>(
      desktop_.MakeWindow(SampleWindow(window_, "Screen", WindowStyle{.caption = true}, {})));
  desktop_.Update();
  desktop_.KeyDown(Key::kAltSpace);
  EXPECT_EQ(desktop_.open_menu_levels(), 0) << screen.caption() << " has no system menu";
}

// A window with a keyboard cursor of its own, shown from the first key that reached it.
class CursorWindow : public TestWindow {
 public:
  using TestWindow::TestWindow;
  // Makes the window itself a stop in the Tab round, beside its buttons.
  bool TakesKeyboardFocus() const override { return true; }
  // Returning true reports the key as used. The list filled here also decides whether the cursor
  // shows, so a typed character alone would not reveal it.
  bool OnKeyDown(Key key) override {
    keys.push_back(key);
    return true;
  }
  bool OnCharacter(char c) override {
    typed += c;
    return true;
  }
  // The rectangle is relative to the client area, and an empty one means that there is no cursor
  // to draw.
  Rect KeyboardCursor() const override { return keys.empty() ? Rect{} : Rect{20, 20, 60, 40}; }

  std::vector<Key> keys;
  std::string typed;
};

TEST(WindowKeysTest, KeysReachTheWindowHoldingTheFocusAndItsCursorShowsFromTheFirst) {
  Desktop desktop(640, 480);
  auto made = std::make_unique<CursorWindow>(nullptr, "Main");
  made->SetStyle(kMainStyle);
  made->SetSize(640, 480);
  made->AddButton(1000, "Press Me", 10, 260, 229, 35);
  auto& window = static_cast<CursorWindow&>(desktop.MakeWindow(std::move(made)));
  desktop.Update();
  const Rect client = window.client_rect();
  // A dotted line: one of two neighbouring pixels is on.
  const int x = client.left + 30 + ((client.left + client.top + 20) & 1);
  // The point is on the cursor's top edge, at client row 20. The parity term keeps x + y even, the
  // pixels that are on: with a client corner at (1, 38) it gives x = 1 + 30 + 1 = 32 and y = 58.
  const Point corner{x, client.top + 20};
  EXPECT_EQ(desktop.Compose().At(corner.x, corner.y), kWindowBackground) << "no key yet";

  desktop.KeyDown(Key::kDown);
  desktop.Character('7');
  EXPECT_EQ(window.keys, std::vector<Key>{Key::kDown});
  EXPECT_EQ(window.typed, "7");
  EXPECT_EQ(desktop.Compose().At(corner.x, corner.y), kKeyboardCursor);

  // Tab hands the focus to the button: the keys press it, and the cursor hides.
  desktop.KeyDown(Key::kTab);
  ASSERT_NE(window.focused_button(), nullptr);
  EXPECT_EQ(desktop.Compose().At(corner.x, corner.y), kWindowBackground);
  // With the button focused, an arrow and a character are not passed on to the window, and Space
  // presses the button. The key list still has one entry, so the Tab was not delivered to it
  // either.
  desktop.KeyDown(Key::kUp);
  desktop.Character('8');
  desktop.KeyDown(Key::kSpace);
  EXPECT_EQ(window.keys.size(), 1u);
  EXPECT_EQ(window.typed, "7");
  EXPECT_EQ(window.commands, std::vector<int>{1000});

  // Tab goes round to the window itself again.
  desktop.KeyDown(Key::kTab);
  EXPECT_EQ(window.focused_button(), nullptr);
  EXPECT_EQ(desktop.Compose().At(corner.x, corner.y), kKeyboardCursor);
}

TEST(ButtonKeysTest, TabMovesTheFocusRoundTheButtonsAndSpaceOrEnterPressesIt) {
  Desktop desktop(640, 480);
  auto made = SampleWindow(nullptr, "Main", kMainStyle);
  made->AddButton(1001, "Second", 250, 260, 100, 35);
  made->AddButton(1002, "Third", 360, 260, 100, 35);
  auto& window = static_cast<TestWindow&>(desktop.MakeWindow(std::move(made)));
  desktop.Update();
  EXPECT_EQ(window.focused_button(), nullptr);

  // With no button focused, Tab starts at the first one added. This window takes no focus itself,
  // so the round is 1000, 1001, 1002 and back to 1000.
  desktop.KeyDown(Key::kTab);
  EXPECT_EQ(window.focused_button()->id(), 1000);
  desktop.KeyDown(Key::kTab);
  desktop.KeyDown(Key::kTab);
  EXPECT_EQ(window.focused_button()->id(), 1002);
  desktop.KeyDown(Key::kTab);
  EXPECT_EQ(window.focused_button()->id(), 1000) << "Tab goes round";
  desktop.KeyDown(Key::kShiftTab);
  EXPECT_EQ(window.focused_button()->id(), 1002) << "Shift+Tab goes back";

  // The focused button shows the dotted rectangle round its caption, which goes with the focus.
  const Rect client = window.client_rect();
  // Button rectangles are relative to the client area, while the composed picture uses desktop
  // coordinates.
  const Rect face = window.FindButton(1002)->rect().Offset(client.left, client.top);
  // Copied rather than referred to, so that composing again after the focus moves cannot change
  // it.
  const Bitmap focused = desktop.Compose();
  desktop.KeyDown(Key::kTab);
  const Bitmap& unfocused = desktop.Compose();
  int dots = 0;
  for (int x = face.left; x < face.right; ++x) {
    for (int y = face.top; y < face.bottom; ++y) {
      // The caption's black pixels are in both pictures and cancel out, which leaves the dots that
      // went away with the focus.
      if (focused.At(x, y) == kBlack && unfocused.At(x, y) != kBlack) ++dots;
    }
  }
  EXPECT_GT(dots, 40);
  // Tab had moved the focus on to 1000, so this brings it back to 1002 before the keys press it.
  desktop.KeyDown(Key::kShiftTab);

  desktop.KeyDown(Key::kSpace);
  desktop.KeyDown(Key::kShiftTab);
  desktop.KeyDown(Key::kEnter);
  EXPECT_EQ(window.commands, (std::vector<int>{1002, 1001}));
}

}  // namespace
// The menus hand back what was chosen and route nothing themselves: the same item, reached by
// the mouse or by the keys, comes back as the same command of the same window.
TEST(MenuTrackerTest, MouseAndKeysHandBackTheChosenItemForTheDesktopToRoute) {
  // The test owns the window and no desktop exists, so a recorded command could come only from the
  // tracker itself.
  const std::unique_ptr<TestWindow> window = SampleWindow(nullptr, "Main", kMainStyle);
  MenuTracker menus(Rect::FromSize(0, 0, 640, 480));
  // Pressing must be taken by the menus, but the choice is made on release, so the result of
  // MouseUp is what gets returned.
  const auto click = [&](Point p) {
    EXPECT_TRUE(menus.MouseDown(p, window.get()).taken);
    return menus.MouseUp(p);
  };
  const Point numbers = Centre(*MenuTracker::BarItemRect(*window, 1));
  // A press on the bar goes in through the window's frame, because no pop-up is open yet to take
  // it. The item rectangles used next exist only once it has opened one.
  EXPECT_TRUE(menus.FrameMouseDown(window.get(), window->frame(), numbers).taken);
  EXPECT_FALSE(click(Centre(*menus.ItemRect(0, 0))).chosen) << "a cascade opens, nothing chosen";
  const MenuTracker::Taken by_mouse = click(Centre(*menus.ItemRect(1, 1)));
  ASSERT_TRUE(by_mouse.chosen);
  EXPECT_EQ(by_mouse.chosen->window, window.get());
  EXPECT_EQ(by_mouse.chosen->id, 602);
  EXPECT_FALSE(by_mouse.chosen->system);
  EXPECT_FALSE(menus.open());

  const MenuTracker::KeyTarget target{.window = window.get(), .dialog = nullptr};
  // F10 highlights title 0, Right moves to title 1, Down opens it with item 0 selected, Enter
  // opens that item's cascade and Down moves to its second item. Each key is taken, and none of
  // them chooses anything yet.
  for (const Key key : {Key::kF10, Key::kRight, Key::kDown, Key::kEnter, Key::kDown}) {
    const MenuTracker::Taken taken = menus.KeyDown(key, target);
    EXPECT_TRUE(taken.taken && !taken.chosen);
  }
  const MenuTracker::Taken by_keys = menus.KeyDown(Key::kEnter, target);
  ASSERT_TRUE(by_keys.chosen);
  EXPECT_EQ(by_keys.chosen->window, window.get());
  EXPECT_EQ(by_keys.chosen->id, 602);
  EXPECT_TRUE(window->commands.empty()) << "the desktop routes the choice, not the menus";

  // Alt+Space opens the system menu; Alt+F4 closes it and is left for the window behind.
  EXPECT_TRUE(menus.KeyDown(Key::kAltSpace, target).taken);
  EXPECT_TRUE(menus.is_system_menu());
  // Not taken does not mean without effect: the menu is closed, and the caller still has to handle
  // the key for the window.
  EXPECT_FALSE(menus.KeyDown(Key::kAltF4, target).taken);
  EXPECT_FALSE(menus.open());
  EXPECT_FALSE(menus.KeyDown(Key::kDown, target).taken) << "with nothing open, keys pass on";
}

}  // namespace platform
