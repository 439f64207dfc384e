#pragma once

#include "app/screen_window.h"

namespace archive {

// Screen 11, over the chart date selector: how often each number was drawn from the first draw
// up to the selected one, as bars rising from the least drawn number's count.
class FrequencyChartWindow : public app::ScreenWindow {
 public:
  FrequencyChartWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
};

}  // namespace archive
