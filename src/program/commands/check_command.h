#pragma once

#include <optional>
#include <string>

#include "check/pay_table.h"
#include "program/commands/store_command.h"

namespace program {

// `check`: what a player's numbers would have caught in the history, what chance gives, and
// with a pay table what they cost and won.
void SetupCheckOptions(CLI::App& command, StoreCommand& chosen);

// The pay table of a file; nothing, with `problem` naming the file, the line and the value, when
// it cannot be read or is not a pay table.
std::optional<check::PayTable> ReadPayTableFile(const std::string& file, std::string* problem);

}  // namespace program
