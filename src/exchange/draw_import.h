#pragma once

#include <filesystem>
#include <string>

#include "exchange/draw_file_layout.h"

namespace exchange {

struct ImportRequest {
  std::filesystem::path file;
  std::filesystem::path store;
  LayoutChoices choices;
  bool replace = false;
  bool dry_run = false;
};

struct ImportResult {
  bool ok = false;
  std::string summary;  // what was done, or would be on a dry run
  std::string errors;   // one a line, naming file, line and column
};

// Adds the draws of a CSV file to the store file, all or nothing: any bad row, gap or refused
// correction leaves the store file as it was. Before the store file is written, the one it
// replaces is kept beside it as "<name>.before-import-YYYYMMDD-HHMMSS".
ImportResult ImportDraws(const ImportRequest& request);

}  // namespace exchange
