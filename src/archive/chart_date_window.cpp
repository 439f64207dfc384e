#include "archive/chart_date_window.h"

#include "app/application.h"
#include "archive/date_selection.h"

namespace archive {

ChartDateWindow::ChartDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent, "Frequency Chart - Select Date") {
  state().screen_state = kChartDateState;
  AddSelectorButtons("View Chart", true);
  state().selection = StartSelection(kChartDateState, app.store().total_draws());
  SetUpScreenFrame("menu5");
}

}  // namespace archive
