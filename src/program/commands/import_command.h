#pragma once

#include <filesystem>

#include "program/commands/store_command.h"

namespace program {

// `import FILE|URL`: adds the draws of a CSV file, or of one fetched from the web, to the store;
// `import --log` lists the store's changes.
void SetupImportOptions(CLI::App& command, StoreCommand& chosen);

// `update`: fetches the address kept by import --remember and imports it.
void SetupUpdateOptions(CLI::App& command, StoreCommand& chosen);

// --ca-file, the certificates a fetch trusts instead of the system's.
void AddFetchOptions(CLI::App& command, std::filesystem::path& ca_file);

}  // namespace program
