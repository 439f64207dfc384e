#pragma once

#include "program/commands/store_command.h"

namespace program {

// `tickets`: the player's ledger beside the store: the list with its totals against chance, and
// its subcommands `add`, `remove` and `pays`.
void SetupTicketsOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
