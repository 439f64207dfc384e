#pragma once

#include "archive/date_selector_window.h"

namespace archive {

// Screen 5: picks the end date of the frequency chart; opens on the last stored draw.
class ChartDateWindow : public DateSelectorWindow {
 public:
  ChartDateWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);
};

}  // namespace archive
