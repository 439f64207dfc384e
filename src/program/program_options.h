#pragma once

#include <optional>
#include <string>

#include "program/commands/desktop_options.h"
#include "program/commands/store_command.h"

namespace program {

// What the command line asks for: the desktop program (or a script run) when no subcommand is
// given, else the work of one of the commands that work on the store file without a window.
struct ProgramOptions {
  DesktopOptions desktop;
  std::optional<std::string> store;  // another store file than the data folder's
  std::optional<std::string> game;   // another game than the built-in one, by its name
  StoreCommand command;              // empty for the desktop program
};

// The outcome of reading the command line: either options to run with, or an exit code with the
// text to print (help or version on standard output, a message and the usage on standard error).
struct ParsedCommandLine {
  std::optional<ProgramOptions> options;
  int exit_code = 0;
  std::string output;
  std::string error;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// "keldo-analyzer 1.2.3", from the version of the build's project.
std::string VersionText();

}  // namespace program
