/*
 * Checks how a browser page's input and repainting are carried to and from a Desktop: key names
 * become Key values, mouse buttons and masks become clicks and drags, and composed pixels become
 * an RGBA frame. The tests call the host as a page would and read the result from the desktop, its
 * windows or the commands they recorded. The host's answers depend on earlier calls, such as the
 * press before a release, what happened while Alt was down, or the previous Frame, so the order of
 * calls matters.
 */
#include "platform/host/web_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ui/test_window.h"

namespace platform {
namespace {

using ui_test::ButtonCentre;
using ui_test::kMainStyle;
using ui_test::kScreenStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

// A button number, as MouseDown and MouseUp take it. MouseMove takes a mask of the buttons held
// instead.
constexpr int kRightButton = 2;

struct PageKeyCase {
  const char* key;
  bool alt;
  bool shift;
  std::optional<Key> expected;
  // GoogleTest finds this through the argument's type and uses it to describe a failing case:
  // {"Tab", false, true} prints as "Tab" with Shift.
  friend void PrintTo(const PageKeyCase& c, std::ostream* os) {
    *os << '"' << c.key << '"' << (c.alt ? " with Alt" : "") << (c.shift ? " with Shift" : "");
  }
};

class WebHostKeyTest : public testing::TestWithParam<PageKeyCase> {};

TEST_P(WebHostKeyTest, PageKeyNamesBecomeDesktopKeys) {
  EXPECT_EQ(WebHost::KeyFor(GetParam().key, GetParam().alt, GetParam().shift), GetParam().expected);
}

// Names must match exactly: the space bar is " ", so "Space" gives nothing, and neither does
// "enter" in lower case. F4 counts only together with Alt.
INSTANTIATE_TEST_SUITE_P(Keys, WebHostKeyTest,
                         testing::Values(PageKeyCase{"Enter", false, false, Key::kEnter},
                                         PageKeyCase{"Escape", false, false, Key::kEscape},
                                         PageKeyCase{"Tab", false, false, Key::kTab},
                                         PageKeyCase{"Tab", false, true, Key::kShiftTab},
                                         PageKeyCase{" ", false, false, Key::kSpace},
                                         PageKeyCase{"ArrowLeft", false, false, Key::kLeft},
                                         PageKeyCase{"ArrowRight", false, false, Key::kRight},
                                         PageKeyCase{"ArrowUp", false, false, Key::kUp},
                                         PageKeyCase{"ArrowDown", false, false, Key::kDown},
                                         PageKeyCase{"F1", false, false, Key::kF1},
                                         PageKeyCase{"F10", false, false, Key::kF10},
                                         PageKeyCase{"F4", true, false, Key::kAltF4},
                                         PageKeyCase{"F4", false, false, std::nullopt},
                                         PageKeyCase{"Alt", true, false, std::nullopt},
                                         PageKeyCase{"a", false, false, std::nullopt},
                                         PageKeyCase{"Space", false, false, std::nullopt},
                                         PageKeyCase{"enter", false, false, std::nullopt}));

class WebHostTest : public testing::Test {
 protected:
  WebHostTest()
      : desktop_(800, 600),
        main_(static_cast<TestWindow&>(
            desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle)))),
        host_(desktop_) {
    desktop_.Update();
  }

  // Declared first because main_ and host_ are initialised from it, and members are built in the
  // order of their declaration.
  Desktop desktop_;
  TestWindow& main_;
  WebHost host_;
};

TEST_F(WebHostTest, OnlyALeftPressAndReleaseOnTheDesktopClickAButton) {
  const Point button = ButtonCentre(main_, 1000);
  host_.MouseDown(button, kRightButton);
  host_.MouseUp(button, kRightButton);
  // A release whose press began outside the canvas.
  host_.MouseUp(button, WebHost::kLeftButton);
  EXPECT_TRUE(main_.commands.empty());

  host_.MouseDown(button, WebHost::kLeftButton);
  host_.MouseUp(button, WebHost::kLeftButton);
  EXPECT_EQ(main_.commands, std::vector<int>{1000});
}

TEST_F(WebHostTest, AMoveWithTheButtonUpEndsADragWhoseReleaseThePageMissed) {
  auto screen = SampleWindow(&main_, "Screen", kScreenStyle, {}, 50, 50);
  Window& made = desktop_.MakeWindow(std::move(screen));
  desktop_.Update();
  const Point caption{made.outer_rect().left + 200, made.outer_rect().top + 8};
  const auto at = [caption](int dx, int dy) { return Point{caption.x + dx, caption.y + dy}; };

  host_.MouseDown(caption, WebHost::kLeftButton);
  host_.MouseMove(at(30, 20), WebHost::kLeftButtonMask);
  // A mask of 0 says the button is already up. This move still carries the window to its place, 50
  // + 40 = 90 across and 50 + 20 = 70 down, and then ends the drag.
  host_.MouseMove(at(40, 20), 0);
  // A copy, so that the last check notices if the later move or release shifts the window.
  const Rect dropped = made.outer_rect();
  host_.MouseMove(at(90, 90), 0);
  host_.MouseUp(at(90, 90), WebHost::kLeftButton);

  EXPECT_EQ(dropped.left, 50 + 40);
  EXPECT_EQ(dropped.top, 50 + 20);
  EXPECT_EQ(made.outer_rect(), dropped);
}

TEST_F(WebHostTest, KeysTheDesktopHasNoUseForAreLeftToThePage) {
  EXPECT_FALSE(host_.KeyDown("Home", false, false));
  EXPECT_FALSE(host_.KeyDown("F4", false, false));
  EXPECT_FALSE(desktop_.quit());
  EXPECT_TRUE(host_.KeyDown("F4", true, false));
  EXPECT_TRUE(desktop_.quit());
}

TEST_F(WebHostTest, AltOpensTheMenuBarOnlyWhenLetGoAlone) {
  struct Case {
    const char* what;
    std::function<void(WebHost&)> between;  // after Alt goes down, before it comes up
    bool opens;
  };
  // A key held down repeats its down event, so a second Alt must not count as another key. The
  // letter a spoils the opening although KeyFor has no desktop key for it.
  const Case cases[] = {
      {"alone", [](WebHost&) {}, true},
      {"held down long", [](WebHost& host) { host.KeyDown("Alt", true, false); }, true},
      {"with a key", [](WebHost& host) { host.KeyDown("a", true, false); }, false},
      {"with a click",
       [](WebHost& host) {
         host.MouseDown(Point{300, 300}, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    // Each case has its own desktop and host, so an open menu or a half-finished Alt cannot reach
    // the next one.
    Desktop desktop(640, 480);
    desktop.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle));
    desktop.Update();
    WebHost host(desktop);
    host.KeyDown("Alt", true, false);
    c.between(host);
    host.KeyUp("Alt");
    // This ends the press of the click case. In the others it is a release without a press, which
    // must leave an opened menu bar as it is.
    host.MouseUp(Point{300, 300}, 0);
    EXPECT_EQ(desktop.selected_menu_title() >= 0, c.opens) << c.what;
  }
}

// The frame has four bytes a pixel, red, green, blue and alpha, in the order of the bitmap's
// pixels: pixel 2 takes bytes 8 to 11. Comparing the sizes first keeps every index inside the
// frame.
bool IsOpaqueRgbaOf(const std::vector<std::uint8_t>& frame, const Bitmap& composed) {
  if (frame.size() != composed.pixels().size() * 4) return false;
  for (std::size_t i = 0; i < composed.pixels().size(); ++i) {
    const Color c = composed.pixels()[i];
    if (frame[i * 4] != c.r || frame[i * 4 + 1] != c.g || frame[i * 4 + 2] != c.b ||
        frame[i * 4 + 3] != 0xff) {
      return false;
    }
  }
  return true;
}

TEST_F(WebHostTest, FrameIsTheComposedDesktopAsOpaqueRgba) {
  const Bitmap composed = desktop_.Compose();
  EXPECT_TRUE(IsOpaqueRgbaOf(host_.Frame(), composed));
  // No frame was asked for before this one, so the whole desktop counts as changed.
  EXPECT_EQ(host_.frame_changed(), composed.bounds());
}

// Only what was composed again is converted and reported; the rest of the frame stays right.
TEST_F(WebHostTest, AFrameAfterAChangeConvertsAndReportsOnlyThatChange) {
  // Takes up the first, full change, so that the next frame reports the drawing alone.
  host_.Frame();
  Window& front = *desktop_.front_window();
  {
    DeviceContext dc = front.GetDC();
    dc.SelectBrush(Brush{Color{10, 200, 30}});
    dc.SelectPen(Pen{PenStyle::kSolid, 1, Color{250, 5, 5}});
    dc.Rectangle(3, 5, 20, 9);
  }
  const std::vector<std::uint8_t>& frame = host_.Frame();
  const Rect client = front.client_rect();
  // Drawing is relative to the client area while the report is relative to the desktop. With a
  // client corner at 4,42, for instance, {3, 5, 20, 9} would become {7, 47, 24, 51}.
  EXPECT_EQ(host_.frame_changed(), (Rect{3, 5, 20, 9}.Offset(client.left, client.top)));
  // The comparison covers the whole frame, so it also catches a pixel outside the changed part
  // that went wrong.
  EXPECT_TRUE(IsOpaqueRgbaOf(frame, desktop_.Compose()));
  host_.Frame();
  EXPECT_TRUE(host_.frame_changed().IsEmpty());
}

}  // namespace
}  // namespace platform
