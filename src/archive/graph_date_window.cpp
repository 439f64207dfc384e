/*
 * Sets up the shared date selector for the trend graph through constructor options alone, adding
 * no behaviour of its own.
 */
#include "archive/graph_date_window.h"

namespace archive {

GraphDateWindow::GraphDateWindow(app::Application& app, platform::Window& parent,
                                 const app::ScreenRow& row)
    : DateSelectorWindow(app, parent, row,
                         {.view_caption = "View Graph", .has_first_entered_draw = true}) {}

}  // namespace archive
