#pragma once

#include <string>

#include "exchange/draw_file_layout.h"
#include "program/commands/store_command.h"

namespace program {

struct ImportOptions {
  std::string file;
  bool dry_run = false;
  bool replace = false;
  bool start_over = false;
  exchange::LayoutChoices choices;  // columns from 1
};

// `import FILE`: adds the draws of a CSV file to the store.
CLI::App& SetupImportCommand(CLI::App& app, StoreCommand& chosen);
int RunImport(const ImportOptions& options, const StoreCommandContext& context);

}  // namespace program
