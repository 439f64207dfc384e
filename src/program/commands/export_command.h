#pragma once

#include "program/commands/store_command.h"

namespace program {

// `export [FILE]`: writes every draw of the store as CSV or JSON.
void SetupExportOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
