/*
 * Gives the shared selector its entry caption and the button layout without "First Entered Draw";
 * all behavior is inherited.
 */
#include "archive/entry_date_window.h"

namespace archive {

EntryDateWindow::EntryDateWindow(app::Application& app, platform::Window& parent,
                                 const app::ScreenRow& row)
    : DateSelectorWindow(app, parent, row,
                         {.view_caption = "Enter/Change Data", .has_first_entered_draw = false}) {}

}  // namespace archive
