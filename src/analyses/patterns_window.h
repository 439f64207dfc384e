#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 6: every number's draws over the last 182 draws as rows of short strokes, the
// indicated number in yellow; a click on a row makes its number the indicated one.
class PatternsWindow : public app::ScreenWindow {
 public:
  PatternsWindow(app::Application& app, platform::Window& parent);

  void Paint(platform::DeviceContext& dc) override;
  void OnLeftButtonDown(platform::Point client) override;
  bool OnCommand(int id) override;

 private:
  // Applies a pending click, then redraws the label and every stroke through a context of its
  // own on the whole client area.
  void RedrawPatterns();
};

}  // namespace analyses
