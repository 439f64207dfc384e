#pragma once

#include "archive/date_selector_window.h"

namespace archive {

// Screen 8: picks the start date of the trend graph; opens on the first draw.
class GraphDateWindow : public DateSelectorWindow {
 public:
  GraphDateWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);
};

}  // namespace archive
