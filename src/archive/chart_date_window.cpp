#include "archive/chart_date_window.h"

namespace archive {

ChartDateWindow::ChartDateWindow(app::Application& app, platform::Window& parent,
                                 const app::ScreenRow& row)
    : DateSelectorWindow(app, parent, row,
                         {.view_caption = "View Chart", .has_first_entered_draw = true}) {}

}  // namespace archive
