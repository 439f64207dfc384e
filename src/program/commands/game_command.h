#pragma once

#include "program/commands/store_command.h"

namespace program {

// `game add NAME --pool N --drawn K [--bonus B] [--bonus-pool M] [--days DAYS]`, `game list`,
// `game remove NAME`: the games whose history the program keeps.
void SetupGameOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
