#pragma once

#include <functional>
#include <type_traits>

#include "resources/command_ids.h"

namespace app {

// One row of a command table: the ids it serves and what runs them. `Handler` is a function of
// (target, id) or a member function of the target, with the id or without it, so that the shared
// table and a screen's own table read the same way.
template <typename Handler>
struct CommandEntry {
  resources::CommandRange ids;
  Handler run;
};

// Runs the handler of the first row whose ids hold `id`; false when no row does, so that the
// caller can pass the command on.
template <typename Table, typename Target>
bool RunCommand(const Table& table, Target& target, int id) {
  for (const auto& entry : table) {
    if (entry.ids.Contains(id)) {
      if constexpr (std::is_invocable_v<decltype(entry.run), Target&, int>) {
        std::invoke(entry.run, target, id);
      } else {
        std::invoke(entry.run, target);
      }
      return true;
    }
  }
  return false;
}

}  // namespace app
