#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/analyzer_state.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "platform/ui/window.h"

namespace app {

class Application;

inline constexpr char kMainCaption[] = "Tarvel 'Keldo' Lottery Analyzer";

// The part of a screen that commands repaint, (3,3) to (637,394) with right and bottom one past
// the edge, as the platform's rectangles are: pixels x 3..636 by y 3..393.
inline constexpr platform::Rect kChartArea{3, 3, 637, 394};

// The main window, and the base of every screen's window: all of them answer the one shared
// command table. A screen overrides Paint and, where it has them, its clicks and its own command
// table, which it runs before the shared one (app/command_table.h).
class MainWindow : public platform::Window {
 public:
  // The main window with its eleven buttons, its menu and the title picture. Runs the start-up
  // steps that belong to its construction: ScreenState 0, the recent window, the first random
  // set and TestedNumber 1.
  static std::unique_ptr<MainWindow> Create(Application& app);

  void Paint(platform::DeviceContext& dc) override;
  bool OnCommand(int id) override;
  void OnDestroy() override;

  Application& app() const { return app_; }
  AnalyzerState& state() const;

  // Asks for a paint of the chart area without erasing it first; the paint draws its own
  // background panel.
  void InvalidateChartArea() { InvalidateRect(kChartArea, /*erase=*/false); }

 protected:
  MainWindow(Application& app, platform::Window* parent, std::string caption);

  // The frame every screen shares: caption bar only, at (0,0), 640 by 480, with its menu.
  void SetUpScreenFrame(std::string_view menu_name);

  // The one way a screen redraws its changing part outside the paint pass (from its paint and on
  // an internal command): a context of its own on the whole client area, so the drawing is done
  // at once and not clipped to the rectangle being painted; texts are on light gray.
  platform::DeviceContext RedrawContext();

 private:
  Application& app_;
  std::optional<platform::Bitmap> title_bitmap_;
};

}  // namespace app
