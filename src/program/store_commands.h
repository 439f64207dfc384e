#pragma once

#include <iosfwd>

#include "program/program_options.h"

namespace program {

// Runs the subcommand the command line gave, on the store file it names or the data folder's.
// Results go to `out`, messages to `err`. Returns the exit code: 0 on success, 1 when the work
// failed.
int RunStoreCommand(const ProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace program
