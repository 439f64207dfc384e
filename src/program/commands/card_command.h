#pragma once

#include "program/commands/store_command.h"

namespace program {

// `card N`: one number's own story, every figure beside what chance gives.
void SetupCardOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
