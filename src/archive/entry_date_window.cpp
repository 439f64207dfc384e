#include "archive/entry_date_window.h"

#include "app/application.h"
#include "archive/date_selection.h"

namespace archive {

EntryDateWindow::EntryDateWindow(app::Application& app, platform::Window& parent)
    : DateSelectorWindow(app, parent, "Enter New or Change Old Data - Select Date") {
  state().screen_state = app::kEntryDateScreen;
  AddSelectorButtons("Enter/Change Data", false);
  state().selection = StartSelection(app::kEntryDateScreen, app.store().total_draws());
  SetUpScreenFrame("menu7");
}

}  // namespace archive
