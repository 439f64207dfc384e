#pragma once

#include "program/commands/store_command.h"

namespace program {

// `import FILE`: adds the draws of a CSV file to the store.
void SetupImportOptions(CLI::App& command, StoreCommand& chosen);

}  // namespace program
