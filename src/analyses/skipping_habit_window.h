#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 9: how many draws the tested number skipped between its drawings in the chosen period,
// counted over the whole archive, as a 10 by 10 table of gap lengths.
class SkippingHabitWindow : public app::ScreenWindow {
 public:
  SkippingHabitWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
  bool OnCommand(int id) override;

 private:
  // Recounts the gaps and redraws the label, the cells and the period header through a context
  // of its own on the whole client area.
  void RedrawSkipTable();
  // Draws those through `dc`: the paint's, clipped, or the redraw's.
  void DrawSkipTable(platform::DeviceContext& dc);
};

}  // namespace analyses
