/*
 * Times three paths through the windowing code on a made-up two-window desktop: composing with a
 * menu open, writing a scripted `shot` to a PNG, and a button click carried through update and
 * compose. BenchDesktop builds the same main window and child screen for each benchmark, outside
 * the timed loop. The click benchmark alone repaints in its loop: the press reaches
 * BenchWindow::OnCommand, which invalidates the chart area, and Update then has something to paint
 * before Compose.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/host/script_host.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace {

using platform::Desktop;
using platform::MenuTemplate;
using platform::Window;

// A screen that repaints its chart area as the analysis screens do: a panel, then text.
class BenchWindow : public Window {
 public:
  using Window::Window;
  void Paint(platform::DeviceContext& dc) override {
    dc.SelectPen(platform::Pen{platform::PenStyle::kSolid, 3, platform::Color{255, 0, 0}});
    dc.SelectBrush(platform::Brush{platform::Color{192, 192, 192}});
    dc.Rectangle(1, 1, 637, 439);
    dc.SetBkColor(platform::Color{192, 192, 192});
    for (int row = 0; row < 10; ++row) dc.TextOut(20, 20 + 30 * row, "  1  2  3  4  5  6  7");
  }
  // Only 1016 is handled; another id returns false and invalidates nothing. The rectangle ends at
  // 394, just above the first row of buttons, which MakeScreen puts at 395.
  bool OnCommand(int id) override {
    if (id != 1016) return false;
    InvalidateRect(platform::Rect{3, 3, 637, 394}, false);
    return true;
  }
};

MenuTemplate NumberMenu() {
  MenuTemplate numbers{"Number to Test", 0, {}, false};
  for (int row = 0; row < 10; ++row) {
    MenuTemplate cascade{" row " + std::to_string(row), 0, {}, false};
    for (int column = 1; column <= 7; ++column) {
      // Seven numbers to a row, counted from 1: row 3, column 1 gives 3 * 7 + 1 = 22 with command
      // id 622, and the last entry is 70 with id 670.
      const int n = row * 7 + column;
      cascade.items.push_back(MenuTemplate{std::to_string(n), 600 + n, {}, false});
    }
    numbers.items.push_back(std::move(cascade));
  }
  MenuTemplate help{"Help", 0, {MenuTemplate{"Regression Analyzer Help", 110, {}, false}}, true};
  // The root has no caption of its own; its items are the bar's entries. The numbers pop-up must
  // stay first, because OpenMenu asks for bar item 0.
  return MenuTemplate{"", 0, {numbers, help}, false};
}

// A null parent makes the main window, the one that gets a system menu and a minimize box.
std::unique_ptr<BenchWindow> MakeScreen(Window* parent, const char* caption, int buttons) {
  auto window = std::make_unique<BenchWindow>(parent, caption);
  window->SetStyle(platform::WindowStyle{
      .caption = true, .system_menu = parent == nullptr, .minimize_box = parent == nullptr});
  window->SetSize(640, 480);
  window->AttachMenu(platform::Menu::FromTemplate(NumberMenu()));
  for (int i = 0; i < buttons; ++i) {
    // Five buttons to a row: i = 6 gets id 1016 at x = 10 + 1 * 125 = 135, y = 395 + 22 = 417.
    window->AddButton(1010 + i, "Number UP", 10 + (i % 5) * 125, 395 + (i / 5) * 22, 120, 20);
  }
  return window;
}

// The main window, a screen over it with its buttons, and the screen's "Number to Test"
// pop-up open on its fourth cascade.
struct BenchDesktop {
  // The main window has to exist first, since the screen is built with a pointer to it.
  BenchDesktop() {
    Window& main = desktop.MakeWindow(MakeScreen(nullptr, "Main Window", 11));
    screen = &desktop.MakeWindow(MakeScreen(&main, "Regression Analyzer", 7));
    desktop.Update();
  }
  // Opens the menu by real clicks at item centres. The title click must come first: the cascade's
  // rectangle is looked up in the pop-up which that click opens, and both lookups are dereferenced
  // unchecked. Index 3 counts from 0, so it is " row 3", holding 22 to 28.
  void OpenMenu() {
    auto centre = [](const platform::Rect& r) {
      return platform::Point{r.left + r.Width() / 2, r.top + r.Height() / 2};
    };
    const platform::Point title = centre(*desktop.MenuBarItemRect(*screen, 0));
    desktop.MouseDown(title);
    desktop.MouseUp(title);
    const platform::Point cascade = centre(*desktop.OpenMenuItemRect(0, 3));
    desktop.MouseDown(cascade);
    desktop.MouseUp(cascade);
  }
  Desktop desktop{640, 480};
  Window* screen = nullptr;
};

void BM_ComposeScreenOverMainWithOpenMenu(benchmark::State& state) {
  BenchDesktop bench;
  bench.OpenMenu();
  // No Update in the loop, so this measures composing alone, without a window's paint pass.
  for (auto _ : state) benchmark::DoNotOptimize(bench.desktop.Compose().pixels().data());
}
BENCHMARK(BM_ComposeScreenOverMainWithOpenMenu);

void BM_ScriptShotToPng(benchmark::State& state) {
  BenchDesktop bench;
  // The process id in the name keeps runs at the same time from writing to one file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("keldo-ui-bench-" + std::to_string(getpid()) + ".png");
  std::ostringstream out;
  std::ostringstream err;
  platform::ScriptHost host(bench.desktop, nullptr, out, err);
  const std::string script = "shot " + path.string() + "\n";
  for (auto _ : state) {
    // Each run reads its stream to the end, so every iteration needs a fresh one.
    std::istringstream in(script);
    if (host.Run(in, "bench") != 0) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ScriptShotToPng)->Unit(benchmark::kMillisecond);

// Press and release on a button whose command invalidates the chart area, then the paint pass
// and composing, as a host does after each event.
void BM_ButtonClickThroughUpdateAndCompose(benchmark::State& state) {
  BenchDesktop bench;
  const platform::Rect client = bench.screen->client_rect();
  // Placed inside the area that OnCommand invalidates, so the button itself lies in the repainted
  // part.
  bench.screen->AddButton(1016, "Number UP", 500, 300, 100, 30);
  // The button's centre, 500 + 100 / 2 and 300 + 30 / 2, moved by the client origin because the
  // desktop takes its own coordinates.
  const platform::Point at{client.left + 550, client.top + 315};
  for (auto _ : state) {
    bench.desktop.MouseDown(at);
    bench.desktop.MouseUp(at);
    bench.desktop.Update();
    benchmark::DoNotOptimize(bench.desktop.Compose().pixels().data());
    bench.desktop.recorder().Take();
  }
}
BENCHMARK(BM_ButtonClickThroughUpdateAndCompose);

}  // namespace
