#pragma once

#include "archive/date_selector_window.h"

namespace archive {

// Screen 7: picks one of the last 182 draws to correct, or the slot for the next draw; opens on the
// last stored draw.
class EntryDateWindow : public DateSelectorWindow {
 public:
  EntryDateWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);
};

}  // namespace archive
