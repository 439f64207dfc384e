/*
 * Supplies a window that logs commands, clicks and paint clips, a sample menu and window to build
 * it with, and helpers that act as the user's mouse. A test builds a window with SampleWindow,
 * hands it to a desktop, then sends input with Click or ChooseMenuItem and reads the logs. The
 * helpers work out their desktop points from the current layout, so the window must already belong
 * to the desktop, with its menu and buttons attached.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace ui_test {

using platform::Point;
using platform::Rect;

// A window that keeps what reached it, and answers only the commands it is told to handle.
class TestWindow : public platform::Window {
 public:
  // With the default empty list the window still logs commands but answers false to them, which
  // lets them go on to its parent.
  TestWindow(Window* parent, std::string caption, std::vector<int> handled = {})
      : Window(parent, std::move(caption)), handled_(std::move(handled)) {}

  std::vector<int> commands;
  std::vector<Point> clicks;
  std::vector<Rect> paint_clips;
  std::function<void(platform::DeviceContext&)> on_paint;
  std::function<void(int)> on_command;
  std::function<void()> on_destroy;

  void Paint(platform::DeviceContext& dc) override {
    paint_clips.push_back(dc.clip());
    if (on_paint) on_paint(dc);
  }
  bool OnCommand(int id) override {
    // Logged before the hook runs and whether or not the id is handled, so a command passed on to
    // the parent appears in both windows' logs.
    commands.push_back(id);
    if (on_command) on_command(id);
    return std::find(handled_.begin(), handled_.end(), id) != handled_.end();
  }
  void OnLeftButtonDown(Point client) override { clicks.push_back(client); }
  void OnDestroy() override {
    if (on_destroy) on_destroy();
  }

 private:
  std::vector<int> handled_;
};

inline platform::MenuTemplate Command(int id, std::string text) {
  return platform::MenuTemplate{std::move(text), id, {}, false};
}

inline platform::MenuTemplate Popup(std::string text, std::vector<platform::MenuTemplate> items,
                                    bool help = false) {
  // A popup carries 0 in place of a command id; what it opens is its item list.
  return platform::MenuTemplate{std::move(text), 0, std::move(items), help};
}

// "File" with two commands, "Numbers" with two cascades and a right-justified "Help".
inline platform::MenuTemplate SampleMenu() {
  // The outermost popup stands for the menu bar, and its items are the titles. Paths are
  // zero-based positions: 102 is at {0, 1}, and 605 at {1, 1, 1} through "Numbers" and "Four to
  // six".
  return Popup(
      "",
      {
          Popup("File", {Command(101, "Open"), Command(102, "Save")}),
          Popup("Numbers",
                {Popup("One to three", {Command(601, "1"), Command(602, "2"), Command(603, "3")}),
                 Popup("Four to six", {Command(604, "4"), Command(605, "5"), Command(606, "6")})}),
          Popup("Help", {Command(109, "Help Topic")}, true),
      });
}

// A 640 by 480 window at (x, y) with the sample menu and one push button 1000.
inline std::unique_ptr<TestWindow> SampleWindow(platform::Window* parent, std::string caption,
                                                platform::WindowStyle style,
                                                std::vector<int> handled = {}, int x = 0,
                                                int y = 0) {
  // Style, position, size, menu and button are set before any desktop owns the window. The default
  // position is (0, 0), so two sample windows cover each other exactly unless one is moved.
  auto window = std::make_unique<TestWindow>(parent, std::move(caption), std::move(handled));
  window->SetStyle(style);
  window->SetPosition(x, y);
  window->SetSize(640, 480);
  window->AttachMenu(platform::Menu::FromTemplate(SampleMenu()));
  window->AddButton(1000, "Press Me", 10, 260, 229, 35);
  return window;
}

inline constexpr platform::WindowStyle kMainStyle{
    .caption = true, .system_menu = true, .minimize_box = true};
inline constexpr platform::WindowStyle kScreenStyle{
    .caption = true, .system_menu = false, .minimize_box = false};

// Halves round down: a 229 by 35 button at (10, 260) gives (124, 277).
inline Point Centre(const Rect& r) { return Point{r.left + r.Width() / 2, r.top + r.Height() / 2}; }

// Update comes after the release, so closing and painting caused by the click are done when this
// returns.
inline void Click(platform::Desktop& desktop, Point p) {
  desktop.MouseDown(p);
  desktop.MouseUp(p);
  desktop.Update();
}

// The button must exist, as the result of FindButton is used unchecked. For button 1000 in a
// sample window at the origin this gives (125, 316).
inline Point ButtonCentre(const platform::Window& window, int id) {
  const Rect client = window.client_rect();
  return Centre(window.FindButton(id)->rect().Offset(client.left, client.top));
}

// Picks a command from the window's menu bar the way a user does: the title, then each
// cascade, then the item.
inline void ChooseMenuItem(platform::Desktop& desktop, const platform::Window& window, int id) {
  const std::vector<int> path = window.menu()->PathTo(id);
  Click(desktop, Centre(*desktop.MenuBarItemRect(window, path[0])));
  // An item at depth level is found in the open menu numbered level - 1, which the previous click
  // has just opened. The rectangles are therefore looked up one by one between clicks and cannot
  // be collected beforehand.
  for (std::size_t level = 1; level < path.size(); ++level) {
    const auto item = desktop.OpenMenuItemRect(static_cast<int>(level) - 1, path[level]);
    // Ends quietly when the item is not on show; the caller notices because the command is missing
    // from the log.
    if (!item) return;
    Click(desktop, Centre(*item));
  }
}

}  // namespace ui_test
