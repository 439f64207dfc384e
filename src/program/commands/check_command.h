#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/pay_table.h"
#include "program/commands/store_command.h"

namespace program {

struct CheckOptions {
  std::vector<std::string> numbers;    // of the ticket on the command line, as typed
  std::optional<std::string> tickets;  // a file of tickets, one a line
  std::optional<std::string> pays;     // a file of the pay table
  std::optional<std::string> stake;    // staked a draw, as typed
  std::optional<std::string> from;     // YYYY-MM-DD
  std::optional<std::string> to;
  std::optional<int> last;
  bool json = false;
  std::optional<std::string> html;  // a page to write beside the summary
};

// `check`: what a player's numbers would have caught in the history, what chance gives, and
// with a pay table what they cost and won.
CLI::App& SetupCheckCommand(CLI::App& app, StoreCommand& chosen);
int RunCheck(const CheckOptions& options, const StoreCommandContext& context);

// The pay table of a file; nothing, with `problem` naming the file, the line and the value, when
// it cannot be read or is not a pay table.
std::optional<check::PayTable> ReadPayTableFile(const std::string& file, std::string* problem);

}  // namespace program
