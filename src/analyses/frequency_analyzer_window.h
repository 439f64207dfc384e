#pragma once

#include "app/screen_window.h"
#include "model/chart_bars.h"

namespace analyses {

// Screen 1: how often each number was drawn in the chosen recent period, as bars over the
// number axis with a scale on both sides.
class FrequencyAnalyzerWindow : public app::ScreenWindow {
 public:
  FrequencyAnalyzerWindow(app::Application& app, platform::Window& parent,
                          const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;

 private:
  // The bars the last paint drew, for a repaint that restores only what they leave uncovered.
  model::ChartBars last_bars_;
};

}  // namespace analyses
