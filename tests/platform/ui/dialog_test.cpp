/*
 * Checks the wrapping of text into lines, then a dialog's layout, drawing, hold on the input and
 * ways of closing. The dialog tests run on a 640 by 480 desktop with one main window, which the
 * fixture makes before a test opens the help dialog over it. Input goes in through the desktop as
 * clicks and keys, and results are read from the dialog, the composed picture and the owner's
 * record of commands, clicks and paints. Control rectangles count from the dialog's client corner,
 * so a test adds that corner before it clicks or looks at a pixel.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"
#include "platform/ui/test_window.h"
#include "platform/ui/word_wrap.h"

namespace platform {
namespace {

using ui_test::ButtonCentre;
using ui_test::Centre;
using ui_test::Click;
using ui_test::kMainStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

constexpr Color kRed{255, 0, 0};

// Frequently used in the help dialogs: a text over one line of room, then OK.
DialogTemplate HelpDialog() {
  // Places and sizes are in dialog units, which come to two pixels each way here: the button's 64,
  // 75, 40, 18 becomes 128, 150, 80, 36.
  return DialogTemplate{
      "DIALOG_T",
      "Test Help",
      76,
      14,
      169,
      100,
      true,
      {
          {DialogControlKind::kText, -1, "Short words wrap here and there", 6, 5, 60, 24},
          {DialogControlKind::kCenteredText, 7, "Hi", 6, 30, 100, 9},
          {DialogControlKind::kIcon, -1, "nv", 6, 45, 16, 16},
          {DialogControlKind::kBlackFrame, -1, "", 2, 2, 165, 70},
          {DialogControlKind::kButton, 1, "OK", 64, 75, 40, 18},
      }};
}

TEST(WordWrapTest, BreaksAtSpacesAndLongWordsAnywhereWithinTheWidth) {
  const Font& font = SystemFont();
  // Widths are measured from the font, so the cases hold whatever its letters measure; two - 1 is
  // one pixel too narrow for both words.
  const int word = font.TextWidth("word");
  const int two = font.TextWidth("word word");
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  // Runs of spaces shrink to one and trailing ones vanish, so blank text gives no lines at all. In
  // the last case not even one letter fits, yet each line takes one, so wrapping still comes to an
  // end.
  const std::vector<Case> cases = {
      {"word word", two, {"word word"}},
      {"word word", two - 1, {"word", "word"}},
      {"word   word  ", two, {"word word"}},
      {"", 100, {}},
      {"   ", 100, {}},
      {"word\nword", two, {"word", "word"}},
      // A word wider than the line breaks after the last character that fits, or after the
      // last '/' that fits when it has one, and nothing of it is lost.
      {"wordword word", word, {"word", "word", "word"}},
      {"ab wordwordwo", word, {"ab", "word", "word", "wo"}},
      {"/a/bc/wordword", font.TextWidth("/a/bc/wordword") - 1, {"/a/bc/", "wordword"}},
      {"x/wordwordword", word, {"x/", "word", "word", "word"}},
      {"ww", 1, {"w", "w"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.width, font), c.lines) << '"' << c.text << "\" in " << c.width;
  }
}

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    // The template asks for "nv" while the icon is registered as "NV": the drawing test finds it
    // only if letter case does not matter.
    desktop_.RegisterIcon("NV", Bitmap(32, 32, kRed));
    owner_ = static_cast<TestWindow*>(
        &desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle, {101, 1000})));
    // Brings the owner's drawing up to date before the dialog opens; the closing tests then expect
    // one paint in all.
    desktop_.Update();
  }
  // The reference is good only while the dialog is open, so tests that close it must not read it
  // afterwards.
  const Dialog& Show() {
    desktop_.ShowDialog(HelpDialog(), *owner_);
    return *desktop_.active_dialog();
  }
  Desktop desktop_{640, 480};
  TestWindow* owner_;
};

TEST_F(DialogTest, LaysOutInDialogUnitsFromTheOwnersClientArea) {
  const Dialog& dialog = Show();
  // The owner's client area starts at (1, 39). The template's 76, 14 adds 152 and 28, and its 169
  // by 100 units give 338 by 200 pixels.
  EXPECT_EQ(dialog.client_rect(), Rect::FromSize(1 + 152, 39 + 28, 338, 200));
  EXPECT_EQ(dialog.FindButton(1)->rect(), Rect::FromSize(128, 150, 80, 36));
  EXPECT_TRUE(dialog.outer_rect().Contains(Point{dialog.client_rect().left - 1, 60}));
  EXPECT_EQ(dialog.caption(), "Test Help");
  EXPECT_EQ(dialog.texts(), (std::vector<std::string>{"Short words wrap here and there", "Hi"}));
  const auto lines = dialog.text_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines[0].size(), 1u);
  for (const std::string& line : lines[0]) {
    // The text's box is 60 units wide, so no wrapped line may pass 120 pixels.
    EXPECT_LE(SystemFont().TextWidth(line), 120) << line;
  }
}

TEST_F(DialogTest, DrawsItsControlsInPlace) {
  const Dialog& dialog = Show();
  const Rect client = dialog.client_rect();
  const Bitmap& frame = desktop_.Compose();

  const Point icon{client.left + 12, client.top + 90};
  EXPECT_EQ(frame.At(icon.x, icon.y), kRed);
  // The icon is 32 pixels square, so an offset of 31 is its last pixel: both corners red means it
  // is drawn whole and unscaled.
  EXPECT_EQ(frame.At(icon.x + 31, icon.y + 31), kRed);
  EXPECT_EQ(frame.At(client.left + 4, client.top + 40), kBlack) << "black frame, left side";
  EXPECT_EQ(frame.At(client.left + 5, client.top + 40), kWhite);
  EXPECT_EQ(frame.At(client.left + 300, client.top + 4), kBlack) << "black frame, top side";
  EXPECT_EQ(frame.At(dialog.outer_rect().left + 100, dialog.outer_rect().top + 8), kActiveCaption)
      << "caption bar";

  // The centred text has ink on both halves of its box and none near its ends.
  auto ink_in = [&](int from, int to) {
    for (int x = from; x < to; ++x) {
      for (int y = client.top + 60; y < client.top + 76; ++y) {
        if (frame.At(x, y) == kBlack) return true;
      }
    }
    return false;
  };
  // The box is 200 pixels wide with its middle at 100. Ink may stand only from 80 to 120, and must
  // stand on both sides of 100, which text set to the left would fail.
  const int box_left = client.left + 12;
  EXPECT_FALSE(ink_in(box_left, box_left + 80));
  EXPECT_TRUE(ink_in(box_left + 80, box_left + 100));
  EXPECT_TRUE(ink_in(box_left + 100, box_left + 120));
  EXPECT_FALSE(ink_in(box_left + 120, box_left + 200));
}

TEST_F(DialogTest, TakesAllInputWhileOpen) {
  Show();
  Click(desktop_, ButtonCentre(*owner_, 1000));
  Click(desktop_, Point{300, 400});
  Click(desktop_, Centre(*desktop_.MenuBarItemRect(*owner_, 0)));
  Click(desktop_, Point{5, 5});  // the owner's system-menu box
  desktop_.KeyDown(Key::kTab);
  EXPECT_TRUE(owner_->commands.empty());
  EXPECT_TRUE(owner_->clicks.empty());
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  EXPECT_NE(desktop_.active_dialog(), nullptr);
  EXPECT_FALSE(desktop_.quit());

  // Commands sent by the program itself still arrive.
  EXPECT_TRUE(desktop_.SendCommand(101));
}

struct CloseCase {
  const char* name;
  std::function<void(Desktop&)> act;
  // The test framework finds this by argument lookup and prints the name in messages instead of
  // the raw bytes of the struct.
  friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class DialogCloseTest : public DialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(DialogCloseTest, ClosesAndLeavesTheOwnerAsItWas) {
  Show();
  GetParam().act(desktop_);
  // The dialog is looked for only after an update, so a way of closing may finish its work there.
  desktop_.Update();
  EXPECT_EQ(desktop_.active_dialog(), nullptr);
  EXPECT_TRUE(owner_->commands.empty());
  EXPECT_FALSE(desktop_.quit());
  EXPECT_EQ(owner_->paint_clips.size(), 1u) << "no repaint of the owner";
  Click(desktop_, ButtonCentre(*owner_, 1000));
  EXPECT_EQ(owner_->commands, std::vector<int>{1000}) << "input reaches the owner again";
}

void ClickOk(Desktop& desktop) {
  const Dialog& dialog = *desktop.active_dialog();
  // The button's rectangle counts from the client corner, while clicks are in desktop coordinates.
  const Rect client = dialog.client_rect();
  Click(desktop, Centre(dialog.FindButton(1)->rect().Offset(client.left, client.top)));
}

void CloseFromSystemMenu(Desktop& desktop) {
  Click(desktop, Centre(desktop.active_dialog()->frame().system_box()));
  // The item's rectangle can be asked for only once the first click has opened the menu; item 0 is
  // the one that closes.
  Click(desktop, Centre(*desktop.OpenMenuItemRect(0, 0)));
}

// The names become part of the test names, where the framework takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, DialogCloseTest,
    testing::Values(CloseCase{"ok", ClickOk},
                    CloseCase{"enter", [](Desktop& d) { d.KeyDown(Key::kEnter); }},
                    CloseCase{"escape", [](Desktop& d) { d.KeyDown(Key::kEscape); }},
                    CloseCase{"alt_f4", [](Desktop& d) { d.KeyDown(Key::kAltF4); }},
                    CloseCase{"system_menu", CloseFromSystemMenu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, OkReleasedOffTheButtonKeepsTheDialog) {
  const Dialog& dialog = Show();
  const Rect client = dialog.client_rect();
  const Point ok = Centre(dialog.FindButton(1)->rect().Offset(client.left, client.top));
  desktop_.MouseDown(ok);
  // The button is 36 pixels high, so 60 below its centre is well outside it.
  desktop_.MouseUp(Point{ok.x, ok.y + 60});
  EXPECT_NE(desktop_.active_dialog(), nullptr);
}

TEST_F(DialogTest, ClosingTheOwnerTakesTheDialogAlongEvenWithOkHeldDown) {
  const Dialog& dialog = Show();
  const Rect client = dialog.client_rect();
  // Worked out while the dialog is still there, because the events after the close need the point.
  const Point ok = Centre(dialog.FindButton(1)->rect().Offset(client.left, client.top));
  desktop_.MouseDown(ok);
  owner_->Close();
  desktop_.Update();
  EXPECT_EQ(desktop_.active_dialog(), nullptr);
  EXPECT_TRUE(desktop_.quit());
  // The button was pressed in a dialog that is now gone. These calls have no expectation of their
  // own: they must simply run without touching it.
  desktop_.MouseMove(Point{ok.x + 1, ok.y});
  desktop_.MouseUp(ok);
  desktop_.Compose();
}

}  // namespace
}  // namespace platform
