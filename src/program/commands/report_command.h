#pragma once

#include "program/commands/store_command.h"

namespace program {

// `report`: says whether the history shows more than chance, and whether the ratings beat
// random picks.
void SetupReportOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
