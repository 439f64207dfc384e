#include "archive/chart_date_window.h"

#include "app/screen_state.h"

namespace archive {

ChartDateWindow::ChartDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent,
                         {.screen_state = app::kChartDateScreen,
                          .caption = "Frequency Chart - Select Date",
                          .view_caption = "View Chart",
                          .has_first_entered_draw = true,
                          .menu = "menu5"}) {}

}  // namespace archive
