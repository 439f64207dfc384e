#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {
class DrawStore;
}

namespace app {

class Application;

// One of the program's own commands in the main window's system menu: its command id, the
// item's text and what choosing it does. Adding a command is adding one of these to the table
// the program starts the application with.
struct SystemCommand {
  int id = 0;
  std::string text;
  std::function<void(Application&)> run;
  // Whether there is something for it to do now; the item is grayed while there is not. Always,
  // when not given.
  std::function<bool(const Application&)> available = {};
};

using SystemCommands = std::vector<SystemCommand>;

// What the right button on a number, or C, opens on any screen: that number's card.
using NumberCardHandler = std::function<void(Application&, int number)>;

// What a file dropped on the main window starts (an import).
using DroppedFileHandler = std::function<void(Application&, const std::filesystem::path&)>;

// The words in which a door shows the warning about the store at start (a damaged or unreadable
// file): the page names no folder of the browser's storage, which its user never sees.
using StoreWarningWords = std::function<std::string(const std::string& warning)>;

// What the program adds to the word of draws changed on the screens (a draw entered or deleted),
// told the draws before the change: the line on the player's tickets, or nothing.
using DrawsChangedNote =
    std::function<std::optional<std::string>(const Application&, const data::DrawStore& before)>;

}  // namespace app
