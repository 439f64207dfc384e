#pragma once

#include <string>

#include "program/commands/store_command.h"

namespace program {

struct ExportOptions {
  std::string file = "-";  // "-" is standard output
  std::string format = "csv";
};

// `export [FILE]`: writes every draw of the store as CSV or JSON.
CLI::App& SetupExportCommand(CLI::App& app, StoreCommand& chosen);
int RunExport(const ExportOptions& options, const StoreCommandContext& context);

}  // namespace program
