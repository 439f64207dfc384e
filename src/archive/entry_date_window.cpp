#include "archive/entry_date_window.h"

#include "app/screen_state.h"

namespace archive {

EntryDateWindow::EntryDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent,
                         {.screen_state = app::kEntryDateScreen,
                          .caption = "Enter New or Change Old Data - Select Date",
                          .view_caption = "Enter/Change Data",
                          .has_first_entered_draw = false,
                          .menu = "menu7"}) {}

}  // namespace archive
