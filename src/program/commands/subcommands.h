#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "program/commands/store_command.h"

namespace program {

// Declares a subcommand for every action that stands on the command line, in the table's order,
// each with the --store option that the program's own parser has too, both kept in `store`. The
// callback of the subcommand given puts its work in `chosen`.
void SetupSubcommands(CLI::App& app, std::optional<std::string>& store,
                      std::optional<std::string>& game, StoreCommand& chosen);

// The options of the action named `action` on its subcommand; nullptr when the command line has
// none for it.
OptionsSetup OptionsOf(std::string_view action);

// Declares --store on `command`.
void AddStoreOption(CLI::App& command, std::optional<std::string>& store);

// Adds --game NAME: the game whose history to work on, by default the built-in one.
void AddGameOption(CLI::App& command, std::optional<std::string>& game);

}  // namespace program
