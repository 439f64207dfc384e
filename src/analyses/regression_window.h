#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 2: the draws of the tested number over the last 182 draws, with a least-squares trend
// line and its figures for each of five nested periods.
class RegressionWindow : public app::ScreenWindow {
 public:
  RegressionWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
};

}  // namespace analyses
