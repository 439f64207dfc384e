#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "program/actions/action_table.h"

namespace program {

// What a subcommand works on and writes to, settled before it runs.
struct StoreCommandContext {
  std::filesystem::path store_path;
  bool store_named = false;  // given with --store, rather than the data folder's
  std::ostream& out;         // results
  std::ostream& err;         // messages
};

// A subcommand's work, bound to its options by its callback. Returns the exit code: 0 on
// success, 1 when the work failed.
using StoreCommand = std::function<int(const StoreCommandContext&)>;

// Declares an action's options on its subcommand `command` and a callback that puts its work in
// `chosen` once the command line is read whole.
using OptionsSetup = void (*)(CLI::App& command, StoreCommand& chosen);

// Says `message` after the program's name on `err`; returns the exit code 1.
int Failed(std::ostream& err, const std::string& message);

// Runs `request` on the store of `context` and prints its outcome: what was done, and the
// document, on `out`; a refusal on `err`. Returns the exit code.
int RunOnCommandLine(const actions::Request& request, const StoreCommandContext& context);

}  // namespace program
