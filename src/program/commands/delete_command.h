#pragma once

#include "program/commands/store_command.h"

namespace program {

// `delete DAY`: deletes the draw of that day from the store, keeping the store before aside.
void SetupDeleteOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
