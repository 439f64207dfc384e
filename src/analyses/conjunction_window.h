#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 3: how often every other number was drawn together with the tested number in the
// chosen recent period; a click on a number's column makes it the tested number.
class ConjunctionWindow : public app::ScreenWindow {
 public:
  ConjunctionWindow(app::Application& app, platform::Window& parent);

  // The stored click is applied before every paint, so a period change keeps the clicked number.
  void ApplyPending() override;
  void Paint(platform::DeviceContext& dc) override;
  void OnLeftButtonDown(platform::Point client) override;
};

}  // namespace analyses
