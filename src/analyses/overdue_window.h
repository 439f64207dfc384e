#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 4: a 0 to 10 rating of how far each number has fallen behind its expected share of the
// recent draws, as bars over the number axis.
class OverdueWindow : public app::ScreenWindow {
 public:
  OverdueWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
};

}  // namespace analyses
