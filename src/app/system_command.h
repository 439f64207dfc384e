#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

class Application;

// One of the program's own commands in the main window's system menu: its command id, the
// item's text and what choosing it does. Adding a command is adding one of these to the table
// the program starts the application with.
struct SystemCommand {
  int id = 0;
  std::string text;
  std::function<void(Application&)> run;
};

using SystemCommands = std::vector<SystemCommand>;

// What the right button on a number, or C, opens on any screen: that number's card.
using NumberCardHandler = std::function<void(Application&, int number)>;

// What a file dropped on the main window starts (an import).
using DroppedFileHandler = std::function<void(Application&, const std::filesystem::path&)>;

}  // namespace app
