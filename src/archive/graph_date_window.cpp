#include "archive/graph_date_window.h"

#include "app/screen_state.h"

namespace archive {

GraphDateWindow::GraphDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent,
                         {.screen_state = app::kGraphDateScreen,
                          .caption = "Archives - Trend Graph Select Date",
                          .view_caption = "View Graph",
                          .has_first_entered_draw = true,
                          .menu = "menu8"}) {}

}  // namespace archive
