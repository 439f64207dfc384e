/*
 * Answers questions about screens by searching the rows in order: the first match wins, and no
 * match gives null or false. The row pointers point into rows_, so they must not outlive the
 * table. Create hands the found row to its own factory.
 */
#include "app/screen_table.h"

#include <algorithm>

#include "app/screen_window.h"

namespace app {

const ScreenRow* ScreenTable::Find(int screen_state) const {
  auto found = std::find_if(rows_.begin(), rows_.end(), [screen_state](const ScreenRow& row) {
    return row.state == screen_state;
  });
  return found == rows_.end() ? nullptr : &*found;
}

const ScreenRow* ScreenTable::FindByButton(int button_id) const {
  auto found = std::find_if(rows_.begin(), rows_.end(), [button_id](const ScreenRow& row) {
    return row.button && row.button->id == button_id;
  });
  return found == rows_.end() ? nullptr : &*found;
}

const ScreenRow* ScreenTable::OpenedOver(int selector_state) const {
  auto found = std::find_if(rows_.begin(), rows_.end(), [selector_state](const ScreenRow& row) {
    // First-level rows hold kMainScreen in opened_over, so without second_level() a search for
    // kMainScreen would find one of them.
    return row.second_level() && row.opened_over == selector_state;
  });
  return found == rows_.end() ? nullptr : &*found;
}

bool ScreenTable::IsSecondLevel(int screen_state) const {
  const ScreenRow* row = Find(screen_state);
  return row != nullptr && row->second_level();
}

bool ScreenTable::ChartsCounts(int screen_state) const {
  const ScreenRow* row = Find(screen_state);
  return row != nullptr && row->charts_counts;
}

std::unique_ptr<ScreenWindow> ScreenTable::Create(int screen_state, Application& app,
                                                  platform::Window& parent) const {
  const ScreenRow* row = Find(screen_state);
  // Calling an empty std::function throws, so a row without a factory gives null.
  if (row == nullptr || !row->factory) return nullptr;
  return row->factory(app, parent, *row);
}

}  // namespace app
