#include "archive/chart_date_window.h"

#include "app/application.h"
#include "archive/date_selection.h"

namespace archive {

ChartDateWindow::ChartDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent, "Frequency Chart - Select Date") {
  state().screen_state = app::kChartDateScreen;
  AddSelectorButtons("View Chart", true);
  state().selection = StartSelection(app::kChartDateScreen, app.store().total_draws());
  SetUpScreenFrame("menu5");
}

}  // namespace archive
