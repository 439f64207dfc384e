#pragma once

#include <optional>
#include <string_view>

#include "app/system_command.h"

namespace program {

struct WindowCommandOptions {
  // Fixes the seed of the chance report's random generator, as --seed fixes the screens'.
  std::optional<unsigned> seed;
  // The built-in game's store, beside which the other games' stores are: Game... lists them.
  std::filesystem::path builtin_store = {};
};

// The program's own commands in the main window's system menu on the desktop: import, export,
// the chance report, a check of the user's own numbers, a number's card, and the version with
// the store in use.
struct WindowCommands {
  app::SystemCommands system_commands;
  app::DroppedFileHandler dropped_file;  // imports the file
  app::NumberCardHandler number_card;    // a number's card, its page in the browser
};
// The system menu holds every action of the table that stands in the window, in the table's order,
// then the window's own Version and Store.
WindowCommands DesktopWindowCommands(const WindowCommandOptions& options);

// Whether the window has the dialogs that make `action`'s request.
bool HasWindowFlow(std::string_view action);

}  // namespace program
