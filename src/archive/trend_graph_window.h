#pragma once

#include "app/screen_window.h"

namespace archive {

// Screen 12, over the graph date selector: the running trend of the tested number from the
// selected start date, at most 600 draws, over a zero line and a dotted grid.
class TrendGraphWindow : public app::ScreenWindow {
 public:
  TrendGraphWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
};

}  // namespace archive
