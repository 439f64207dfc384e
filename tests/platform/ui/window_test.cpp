/*
 * Checks windows on a desktop from the outside: the client area a style leaves, the paint pass,
 * the order of destruction, and what the mouse and keyboard do to a frame. Tests act through the
 * desktop or a device context, usually call Update to let pending work happen, and then read
 * rectangles, bitmap pixels, recorded drawing calls or the test window's logs. Paint tests start
 * with their first paint pending, while frame tests start with it done. Closing has two stages: a
 * closed window stops counting at once, and Update then finishes the destruction.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx/draw_recorder.h"
#include "platform/gfx/font.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"
#include "platform/ui/test_window.h"

namespace platform {
namespace {

using ui_test::Click;
using ui_test::kMainStyle;
using ui_test::kScreenStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

struct FrameCase {
  const char* name;
  WindowStyle style;
  bool menu;
  Point position;
  Rect client;
  friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class FrameGeometryTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameGeometryTest, ClientAreaFollowsCaptionAndMenuBar) {
  const FrameCase& c = GetParam();
  Desktop desktop(800, 600);
  auto window = std::make_unique<TestWindow>(nullptr, "W");
  window->SetStyle(c.style);
  window->SetPosition(c.position.x, c.position.y);
  window->SetSize(640, 480);
  if (c.menu) window->AttachMenu(Menu::FromTemplate(ui_test::SampleMenu()));
  Window& made = desktop.MakeWindow(std::move(window));

  EXPECT_EQ(made.client_rect(), c.client);
  // The bitmap has the client area's size but its own origin at (0, 0), so moving the window does
  // not shift drawing coordinates.
  EXPECT_EQ(made.client_bitmap().bounds(),
            Rect::FromSize(0, 0, c.client.Width(), c.client.Height()));
}

// The outline takes one pixel on each side, so 640 leaves 638. A caption moves the client top from
// 1 to 20 and a menu bar to 39; less the bottom line, 480 leaves 478, 459 or 440. In the moved
// case, 30 + 1 and 40 + 39 give (31, 79).
INSTANTIATE_TEST_SUITE_P(
    Styles, FrameGeometryTest,
    testing::Values(
        FrameCase{"main", kMainStyle, true, {0, 0}, Rect::FromSize(1, 39, 638, 440)},
        FrameCase{"caption_only", kScreenStyle, true, {0, 0}, Rect::FromSize(1, 39, 638, 440)},
        FrameCase{"no_menu", kMainStyle, false, {0, 0}, Rect::FromSize(1, 20, 638, 459)},
        FrameCase{
            "bare", WindowStyle{.caption = false}, false, {0, 0}, Rect::FromSize(1, 1, 638, 478)},
        FrameCase{"moved", kScreenStyle, true, {30, 40}, Rect::FromSize(31, 79, 638, 440)}),
    [](const auto& info) { return std::string(info.param.name); });

class PaintPassTest : public testing::Test {
 protected:
  PaintPassTest() {
    // Recording is on before the window exists, so its first paint is recorded too. No Update
    // follows in this constructor: tests that don't want the first paint must run it themselves.
    desktop_.RecordCalls(true);
    window_ =
        static_cast<TestWindow*>(&desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle)));
  }
  Desktop desktop_{640, 480};
  TestWindow* window_;
};

TEST_F(PaintPassTest, FirstPaintErasesTheWholeClientArea) {
  // Draws a red pixel before the first paint. It has to be gone afterwards, which shows that the
  // area was erased and not just painted over by a window that draws nothing.
  DeviceContext dc = window_->GetDC();
  dc.SelectPen(Pen{PenStyle::kSolid, 1, kRed});
  dc.MoveTo(5, 5);
  dc.LineTo(6, 5);
  desktop_.Update();

  EXPECT_EQ(window_->paint_clips, std::vector<Rect>{window_->client_bitmap().bounds()});
  EXPECT_EQ(window_->client_bitmap().At(5, 5), kLightGray);
}

TEST_F(PaintPassTest, InvalidRectanglesAddUpAndClipThePaint) {
  // Uses up the first paint, which covers the whole client area and would swallow the small
  // rectangles below.
  desktop_.Update();
  window_->paint_clips.clear();
  window_->on_paint = [](DeviceContext& dc) {
    dc.SelectPen(Pen{PenStyle::kSolid, 1, kBlue});
    dc.SelectBrush(Brush{kBlue});
    // Fills the entire client area on purpose, so that the clip alone decides which pixels turn
    // blue.
    dc.Rectangle(0, 0, 638, 440);
  };
  window_->InvalidateRect(Rect{10, 10, 20, 20}, false);
  window_->InvalidateRect(Rect{30, 5, 40, 15}, false);
  desktop_.Update();

  // The smallest rectangle around both: left 10, top 5, right 40, bottom 20.
  const Rect both{10, 5, 40, 20};
  ASSERT_EQ(window_->paint_clips, std::vector<Rect>{both});
  const Bitmap& client = window_->client_bitmap();
  // Two opposite corners, and (25, 12), which lies in neither rectangle but between them, so the
  // union is painted as one block.
  for (const Point p : {Point{10, 5}, Point{39, 19}, Point{25, 12}}) {
    EXPECT_EQ(client.At(p.x, p.y), kBlue) << p.x << "," << p.y;
  }
  // One point just past each side. Right and bottom are exclusive: 39 and 19 are still painted, 40
  // and 20 are not.
  for (const Point p : {Point{9, 10}, Point{40, 10}, Point{20, 4}, Point{20, 20}}) {
    EXPECT_EQ(client.At(p.x, p.y), kLightGray) << p.x << "," << p.y;
  }
  desktop_.Update();
  EXPECT_EQ(window_->paint_clips.size(), 1u) << "a paint clears the invalid rectangle";
}

TEST_F(PaintPassTest, EraseOnlyWhenAsked) {
  desktop_.Update();
  // The red pixel is drawn anew in both passes. It lies in the first rectangle, which asks for no
  // erase; the flag under test belongs to the small one far away from it.
  for (const bool erase : {false, true}) {
    DeviceContext dc = window_->GetDC();
    dc.SelectPen(Pen{PenStyle::kSolid, 1, kRed});
    dc.MoveTo(50, 50);
    dc.LineTo(51, 50);
    window_->InvalidateRect(Rect{40, 40, 60, 60}, false);
    window_->InvalidateRect(Rect{0, 0, 2, 2}, erase);
    desktop_.Update();
    // One request to erase erases the whole pending area.
    EXPECT_EQ(window_->client_bitmap().At(50, 50), erase ? kLightGray : kRed) << erase;
  }
}

TEST_F(PaintPassTest, GetDcDrawsAtOnceAndRecordsUnderTheCaption) {
  desktop_.Update();
  // Drops what the first paint recorded, leaving the line below as the one call to be found.
  desktop_.recorder().Take();
  DeviceContext dc = window_->GetDC();
  dc.SelectPen(Pen{PenStyle::kSolid, 1, kRed});
  dc.MoveTo(100, 7);
  dc.LineTo(103, 7);

  // There is no Update before this check: drawing through GetDC reaches the bitmap directly. The
  // line stops short of its end point, so 102 is its last red pixel while the recorded x2 is 103.
  EXPECT_EQ(window_->client_bitmap().At(102, 7), kRed);
  const std::vector<WindowCalls> calls = desktop_.recorder().Take();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].window, "Main");
  ASSERT_EQ(calls[0].calls.size(), 1u);
  EXPECT_EQ(std::get<LineCall>(calls[0].calls[0]).x2, 103);
}

TEST_F(PaintPassTest, WindowsPaintBackToFrontIntoTheRecorder) {
  auto& child =
      static_cast<TestWindow&>(desktop_.MakeWindow(SampleWindow(window_, "Child", kScreenStyle)));
  std::vector<std::string> order;
  // The hooks are set before any Update, so both windows have their first paint in the same pass.
  // The text gives each window a call to record, without which the recorder's order could not be
  // compared.
  for (TestWindow* w : {window_, &child}) {
    w->on_paint = [w, &order](DeviceContext& dc) {
      order.push_back(w->caption());
      dc.TextOut(0, 0, "x");
    };
  }
  desktop_.Update();

  EXPECT_EQ(order, (std::vector<std::string>{"Main", "Child"}));
  const std::vector<WindowCalls> calls = desktop_.recorder().Take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].window, "Main");
  EXPECT_EQ(calls[1].window, "Child");
}

TEST_F(PaintPassTest, ComposeShowsTheClientBitmapAndButtonsOverIt) {
  desktop_.Update();
  const Bitmap& frame = desktop_.Compose();
  const Rect client = window_->client_rect();
  const Rect button = window_->FindButton(1000)->rect().Offset(client.left, client.top);

  EXPECT_EQ(frame.At(client.left + 300, client.top + 100), kLightGray);
  EXPECT_EQ(frame.At(button.left + 1, button.top), kBlack) << "outer line";
  EXPECT_EQ(frame.At(button.left + 2, button.top + 2), kWhite) << "light top-left edge";
  EXPECT_EQ(frame.At(button.right - 2, button.bottom - 2), kFaceShadow) << "dark bottom-right edge";
  // Takes the client offset off again, giving (12, 262) in the bitmap: the place that is white in
  // the composed frame is still plain background here.
  EXPECT_EQ(window_->client_bitmap().At(button.left - client.left + 2, button.top - client.top + 2),
            kLightGray)
      << "buttons are not part of the client bitmap";
}

TEST(WindowLifetimeTest, ClosingAParentDestroysItsChildFirstAndEndsTheProgram) {
  Desktop desktop(640, 480);
  std::vector<std::string> destroyed;
  auto& main =
      static_cast<TestWindow&>(desktop.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle)));
  auto& child =
      static_cast<TestWindow&>(desktop.MakeWindow(SampleWindow(&main, "Child", kScreenStyle)));
  auto& grandchild = static_cast<TestWindow&>(
      desktop.MakeWindow(SampleWindow(&child, "Grandchild", kScreenStyle)));
  for (TestWindow* w : {&main, &child, &grandchild}) {
    w->on_destroy = [w, &destroyed] { destroyed.push_back(w->caption()); };
  }

  grandchild.Close();
  // Close marks the window and this Update runs its OnDestroy. The grandchild reference must not
  // be used from here on.
  desktop.Update();
  EXPECT_EQ(destroyed, std::vector<std::string>{"Grandchild"});
  EXPECT_FALSE(desktop.quit());
  EXPECT_EQ(desktop.focus_window(), &child) << "the focus goes back to the parent";

  // Closing main takes the child along. Nothing is in front straight away, although the destroy
  // hooks are checked after Update, where the child comes before its parent.
  main.Close();
  EXPECT_EQ(desktop.front_window(), nullptr) << "closed windows count as gone at once";
  desktop.Update();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Grandchild", "Child", "Main"}));
  EXPECT_TRUE(desktop.quit());
  EXPECT_TRUE(desktop.windows().empty());
}

class FrameBehaviourTest : public testing::Test {
 protected:
  FrameBehaviourTest() {
    main_ =
        static_cast<TestWindow*>(&desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle)));
    desktop_.Update();
  }
  // The new screen has the same size and place as main_ and hides it completely, so a click on the
  // desktop meets the screen first.
  TestWindow& OpenScreen() {
    auto& screen =
        static_cast<TestWindow&>(desktop_.MakeWindow(SampleWindow(main_, "Screen", kScreenStyle)));
    desktop_.Update();
    return screen;
  }
  Desktop desktop_{640, 480};
  TestWindow* main_;
};

TEST_F(FrameBehaviourTest, DraggingTheCaptionMovesTheWindowLive) {
  TestWindow& screen = OpenScreen();
  // The window keeps its offset from the mouse. From (100, 10) to (120, 30) moves it by (20, 20);
  // the release at (400, 100), with no move before it, still takes it to (300, 90).
  desktop_.MouseDown(Point{100, 10});
  desktop_.MouseMove(Point{120, 30});
  EXPECT_EQ(screen.outer_rect(), Rect::FromSize(20, 20, 640, 480));
  desktop_.MouseUp(Point{400, 100});
  desktop_.Update();
  EXPECT_EQ(screen.outer_rect(), Rect::FromSize(300, 90, 640, 480));
  EXPECT_EQ(screen.client_rect(), Rect::FromSize(301, 129, 638, 440));

  // What was under it shows again, and its buttons are reachable.
  Click(desktop_, ui_test::ButtonCentre(*main_, 1000));
  EXPECT_EQ(main_->commands, std::vector<int>{1000});
  EXPECT_EQ(desktop_.front_window(), &screen) << "a window stays in front of its parent";
  EXPECT_EQ(desktop_.Compose().At(200, 10), kActiveCaption) << "the clicked main window is active";
}

TEST_F(FrameBehaviourTest, ADraggedWindowKeepsItsCaptionOnTheDesktop) {
  TestWindow& screen = OpenScreen();
  struct Drag {
    Point grab;
    Point release;
    Point top_left;
  };
  // The caption keeps 48 pixels across and its whole height on the desktop, wherever the mouse
  // lets go; the last drag brings the window back by what was left of its caption.
  const Drag drags[] = {
      {{100, 10}, {639, 479}, {539, 460}}, {{599, 470}, {0, 0}, {-60, 0}},
      {{40, 10}, {0, 479}, {-100, 460}},   {{20, 470}, {639, 0}, {519, 0}},
      {{630, 10}, {0, 10}, {-111, 0}},     {{520, 10}, {0, 10}, {-592, 0}},
      {{40, 10}, {632, 10}, {0, 0}},
  };
  for (const Drag& drag : drags) {
    desktop_.MouseDown(drag.grab);
    desktop_.MouseMove(drag.release);
    desktop_.MouseUp(drag.release);
    desktop_.Update();
    EXPECT_EQ(screen.outer_rect(), Rect::FromSize(drag.top_left.x, drag.top_left.y, 640, 480))
        << "released at " << drag.release.x << "," << drag.release.y;
  }
}

TEST_F(FrameBehaviourTest, CaptionOnlyWindowCannotBeClosedFromItsFrame) {
  TestWindow& screen = OpenScreen();
  // The main window underneath does have these boxes at the same points, so the checks also show
  // that clicks on the screen's caption don't fall through to it.
  Click(desktop_, Point{5, 5});  // where a system-menu box would stand
  EXPECT_EQ(desktop_.open_menu_levels(), 0);
  desktop_.KeyDown(Key::kAltF4);
  desktop_.Update();
  Click(desktop_, Point{630, 5});  // where a minimise box would stand
  EXPECT_FALSE(desktop_.minimized());
  ASSERT_EQ(desktop_.windows().size(), 2u);
  EXPECT_EQ(desktop_.front_window(), &screen);
}

TEST_F(FrameBehaviourTest, SystemMenuCloseEndsTheProgram) {
  bool commanded = false;
  // The flag lives in the test, not in the window's log, because the window is destroyed by the
  // click that closes it and main_ can't be read afterwards.
  main_->on_command = [&commanded](int) { commanded = true; };
  Click(desktop_, Point{5, 5});
  ASSERT_EQ(desktop_.open_menu_levels(), 1);
  // Level 0 is the open system menu, and its first item is the one that closes the window.
  Click(desktop_, ui_test::Centre(*desktop_.OpenMenuItemRect(0, 0)));
  EXPECT_TRUE(desktop_.quit());
  EXPECT_FALSE(commanded) << "Close is no window command";
}

TEST_F(FrameBehaviourTest, AltF4ClosesAWindowWithASystemMenu) {
  desktop_.KeyDown(Key::kAltF4);
  desktop_.Update();
  EXPECT_TRUE(desktop_.quit());
}

TEST_F(FrameBehaviourTest, MinimiseShowsTheIconUntilItIsClicked) {
  desktop_.RegisterIcon("NV", Bitmap(32, 32, kRed));
  Click(desktop_, Point{630, 9});
  ASSERT_TRUE(desktop_.minimized());
  const Rect icon = desktop_.MinimizedIconRect();
  EXPECT_EQ(icon.left, 16);
  EXPECT_GT(icon.top, 400) << "bottom left";
  const Bitmap& frame = desktop_.Compose();
  EXPECT_EQ(frame.At(icon.left + 5, icon.top + 5), kRed);
  EXPECT_EQ(frame.At(320, 200), kDesktopBackground) << "no window is shown";

  // The place where the button was must be dead while the window is minimised: the click neither
  // restores it nor reaches its log.
  Click(desktop_, ui_test::ButtonCentre(*main_, 1000));
  EXPECT_TRUE(desktop_.minimized());
  EXPECT_TRUE(main_->commands.empty());
  Click(desktop_, ui_test::Centre(icon));
  EXPECT_FALSE(desktop_.minimized());
  // The same point that showed the desktop background is client background again, clear of the
  // button.
  EXPECT_EQ(desktop_.Compose().At(320, 200), kLightGray);

  // Minimises a second time, so that Alt+F4 is tried with just the icon on show.
  Click(desktop_, Point{630, 9});
  desktop_.KeyDown(Key::kAltF4);
  desktop_.Update();
  EXPECT_TRUE(desktop_.quit()) << "Alt+F4 on the icon closes the program";
}

}  // namespace
}  // namespace platform
