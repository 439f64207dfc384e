#pragma once

#include <span>
#include <string_view>

namespace resources {

// The help of one of the program's own commands, shown by the Help button (or F1) of its dialogs
// and listed by "Help on These Commands..." in the main window's system menu.
struct CommandHelp {
  std::string_view topic;  // the command's dialog caption: "Check Numbers"
  std::string_view text;   // paragraphs apart by blank lines
};

// Every command's help, in the order the list shows them. A new dialog adds its row here and
// passes its topic to the box or chooser that shows it.
std::span<const CommandHelp> CommandHelps();

// The help of `topic`; null for a topic without one.
const CommandHelp* FindCommandHelp(std::string_view topic);

}  // namespace resources
