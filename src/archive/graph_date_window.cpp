#include "archive/graph_date_window.h"

#include "app/application.h"
#include "archive/date_selection.h"

namespace archive {

GraphDateWindow::GraphDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent, "Archives - Trend Graph Select Date") {
  state().screen_state = app::kGraphDateScreen;
  AddSelectorButtons("View Graph", true);
  state().selection = StartSelection(app::kGraphDateScreen, app.store().total_draws());
  SetUpScreenFrame("menu8");
}

}  // namespace archive
