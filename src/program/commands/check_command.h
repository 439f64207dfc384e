#pragma once

#include <optional>
#include <string>

#include "check/pay_table.h"
#include "program/commands/store_command.h"

namespace program {

// `check`: what a player's numbers would have caught in the history, what chance gives, and
// with a pay table what they cost and won.
void SetupCheckOptions(CLI::App& command, StoreCommand& chosen);

// The text of a tickets file or a pay table, `what` naming it in the message; nothing, with
// `problem` said, when it cannot be read or is far too large to be one.
std::optional<std::string> ReadInput(const std::string& file, const std::string& what,
                                     std::string* problem);

// The pay table of a file; nothing, with `problem` naming the file, the line and the value, when
// it cannot be read or is not a pay table.
std::optional<check::PayTable> ReadPayTableFile(const std::string& file, std::string* problem);

}  // namespace program
