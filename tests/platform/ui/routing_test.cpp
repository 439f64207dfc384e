/*
 * Drives a desktop with a parent window and a screen in front of it through mouse, menu and
 * keyboard input, then checks which window recorded the resulting command or click. Input goes in
 * through the desktop; the test windows log what arrives, and their handled lists decide whether a
 * command goes on to the parent. A button's click stops at its owner, while menu and internal
 * commands climb. The last tests follow a button's press, drag and release down to single composed
 * pixels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"
#include "platform/ui/test_window.h"

namespace platform {
namespace {

using ui_test::ButtonCentre;
using ui_test::Click;
using ui_test::kMainStyle;
using ui_test::kScreenStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

class RoutingTest : public testing::Test {
 protected:
  // main_ handles 1000 as well as 101, so a button click wrongly passed up from the screen would
  // show in its log. The screen handles just 102 and, being the same size and at the same place,
  // covers main_.
  RoutingTest() {
    main_ = static_cast<TestWindow*>(
        &desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle, {101, 1000})));
    screen_ = static_cast<TestWindow*>(
        &desktop_.MakeWindow(SampleWindow(main_, "Screen", kScreenStyle, {102})));
    desktop_.Update();
  }
  Desktop desktop_{640, 480};
  // Plain pointers into windows handed over to desktop_; they must not be used after the window
  // has closed and the desktop has updated.
  TestWindow* main_;
  TestWindow* screen_;
};

TEST_F(RoutingTest, MenuCommandWithTheFocusOnAButtonStillReachesTheWindow) {
  Click(desktop_, ButtonCentre(*screen_, 1000));
  ASSERT_EQ(screen_->focused_button(), screen_->FindButton(1000));
  ui_test::ChooseMenuItem(desktop_, *screen_, 102);
  EXPECT_EQ(screen_->commands, (std::vector<int>{1000, 102}));
  EXPECT_TRUE(main_->commands.empty());
}

TEST_F(RoutingTest, AnUnhandledCommandPassesToTheParent) {
  ui_test::ChooseMenuItem(desktop_, *screen_, 101);
  EXPECT_EQ(screen_->commands, std::vector<int>{101});
  EXPECT_EQ(main_->commands, std::vector<int>{101});

  // The screen answers 102, so the search ends there with true and main_ sees nothing new. 4242 is
  // in neither handled list: both windows are offered it and the result is false.
  EXPECT_TRUE(desktop_.SendCommand(102));
  EXPECT_EQ(main_->commands, std::vector<int>{101}) << "handled by the screen in front";
  EXPECT_FALSE(desktop_.SendCommand(4242));
  EXPECT_EQ(main_->commands, (std::vector<int>{101, 4242}));
}

TEST_F(RoutingTest, InternalCommandsReachTheScreenInFrontOnceTheOneAboveHasClosed) {
  auto& second =
      static_cast<TestWindow&>(desktop_.MakeWindow(SampleWindow(screen_, "Second", kScreenStyle)));
  desktop_.Update();
  // No Update follows Close here, because second is still read below. Its empty log is the real
  // check: it handles nothing, so a command offered to it would have been logged there and still
  // reached the screen.
  second.Close();
  desktop_.SendCommand(102);
  EXPECT_TRUE(second.commands.empty());
  EXPECT_EQ(screen_->commands, std::vector<int>{102});
}

TEST_F(RoutingTest, AButtonClickGoesToItsOwnerOnly) {
  // The screen does not handle 1000, but a button's click is not passed on.
  Click(desktop_, ButtonCentre(*screen_, 1000));
  EXPECT_EQ(screen_->commands, std::vector<int>{1000});
  EXPECT_TRUE(main_->commands.empty());
}

TEST_F(RoutingTest, AClientClickArrivesInClientCoordinates) {
  const Rect client = screen_->client_rect();
  // With the client area starting at (1, 39) the desktop point is (301, 59), which must arrive as
  // (300, 20). That lies above the button, whose top is at 260, so no button takes the focus.
  Click(desktop_, Point{client.left + 300, client.top + 20});
  EXPECT_EQ(screen_->clicks, std::vector<Point>{Point(300, 20)});
  EXPECT_EQ(screen_->focused_button(), nullptr);
}

struct ButtonCase {
  const char* name;
  Point down;  // offsets from the button's centre
  // Empty means that no MouseMove is sent, so the release position alone has to decide whether the
  // button fires.
  std::optional<Point> move;
  Point up;
  bool fires;
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonClickTest : public RoutingTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClickTest, FiresOnlyOnReleaseInsideAfterAPressInside) {
  const ButtonCase& c = GetParam();
  const Point centre = ButtonCentre(*screen_, 1000);
  auto at = [centre](Point offset) { return Point{centre.x + offset.x, centre.y + offset.y}; };
  desktop_.MouseDown(at(c.down));
  if (c.move) desktop_.MouseMove(at(*c.move));
  desktop_.MouseUp(at(c.up));
  desktop_.Update();
  EXPECT_EQ(screen_->commands, c.fires ? std::vector<int>{1000} : std::vector<int>{});
  EXPECT_FALSE(screen_->FindButton(1000)->pressed());
}

// The button is 229 by 35, so it reaches about 114 pixels sideways and 17 up or down from its
// centre. An offset of (0, 40) is therefore below it and (200, 0) beside it, while (5, 3) and (1,
// 1) are inside.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonClickTest,
    testing::Values(ButtonCase{"inside", {0, 0}, std::nullopt, {5, 3}, true},
                    ButtonCase{"released_outside", {0, 0}, std::nullopt, {0, 40}, false},
                    ButtonCase{"pressed_outside", {0, 40}, std::nullopt, {0, 0}, false},
                    ButtonCase{"out_and_back", {0, 0}, Point{200, 0}, {1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, AButtonIsDrawnPressedWhileTheMouseIsHeldOnIt) {
  const Point centre = ButtonCentre(*screen_, 1000);
  const Rect client = screen_->client_rect();
  // A button's rect is in client coordinates and Compose works in desktop ones: 10 + 1 and 260 +
  // 39 put the corner at (11, 299).
  const Rect button = screen_->FindButton(1000)->rect().Offset(client.left, client.top);
  const Point edge{button.left + 1, button.top + 1};  // just inside the black outline

  EXPECT_EQ(desktop_.Compose().At(edge.x, edge.y), kFaceHighlight);
  desktop_.MouseDown(centre);
  EXPECT_EQ(desktop_.Compose().At(edge.x, edge.y), kFaceShadow);
  desktop_.MouseMove(Point{centre.x, centre.y + 100});
  EXPECT_EQ(desktop_.Compose().At(edge.x, edge.y), kFaceHighlight) << "released look when off it";
  // Coming back restores the pressed look without a second MouseDown, so the button stays the
  // target of the press while the mouse is off it.
  desktop_.MouseMove(centre);
  EXPECT_EQ(desktop_.Compose().At(edge.x, edge.y), kFaceShadow);
  desktop_.MouseUp(centre);
  EXPECT_EQ(desktop_.Compose().At(edge.x, edge.y), kWhite);
}

TEST_F(RoutingTest, SpacePressesTheFocusedButton) {
  // This click gives the button the focus and fires it once; the key press accounts for the second
  // 1000.
  Click(desktop_, ButtonCentre(*screen_, 1000));
  desktop_.KeyDown(Key::kSpace);
  EXPECT_EQ(screen_->commands, (std::vector<int>{1000, 1000}));
}

}  // namespace
}  // namespace platform
