#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "program/commands/store_command.h"

namespace program {

// Declares every subcommand on `app`, each with the --store option that the program's own
// parser has too, both kept in `store`. The callback of the subcommand given puts its work in
// `chosen`.
void SetupSubcommands(CLI::App& app, std::optional<std::string>& store, StoreCommand& chosen);

// Declares --store on `command`.
void AddStoreOption(CLI::App& command, std::optional<std::string>& store);

}  // namespace program
