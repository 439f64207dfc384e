/*
 * Searches the rows in order and makes windows through the factory of the row found. The first
 * match wins, and the returned pointers lead into the table's own vector, so they must not outlive
 * it.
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
    // Rows without a button are skipped before the id is read.
    return row.button && row.button->id == button_id;
  });
  return found == rows_.end() ? nullptr : &*found;
}

std::unique_ptr<ScreenWindow> ScreenTable::Create(int screen_state, Application& app,
                                                  platform::Window& parent) const {
  const ScreenRow* row = Find(screen_state);
  // A row may have no factory, and calling an empty std::function would throw.
  if (row == nullptr || !row->factory) return nullptr;
  return row->factory(app, parent, *row);
}

}  // namespace app
