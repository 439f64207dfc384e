#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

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

// Declares a subcommand's options on `app` and a callback that puts its work in `chosen` once
// the command line is read whole. Returns the subcommand.
using SubcommandSetup = CLI::App& (*)(CLI::App& app, StoreCommand& chosen);

// Says `message` after the program's name on `err`; returns the exit code 1.
int Failed(std::ostream& err, const std::string& message);

// Says so and returns true when the store file named with --store does not exist. Reading the
// shipped history then would answer another question (a mistyped name would export or report
// 420 draws that are not the user's).
bool RefuseMissingNamedStore(const StoreCommandContext& context);

}  // namespace program
