#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "exchange/draw_file_layout.h"
#include "exchange/import_plan.h"

namespace exchange {

struct ImportRequest {
  // The file to read, or only the name of `bytes` where they were read already (a fetch).
  std::filesystem::path file;
  std::optional<std::string> bytes = {};
  std::filesystem::path store;
  LayoutChoices choices;
  DifferingDays differing = DifferingDays::kRefuse;
  bool start_over = false;  // the file's draws take the place of the store's
  bool dry_run = false;
  // How the store's change log names this import: "import", or "update" for a fetch of the
  // remembered address.
  std::string log_kind = "import";
};

struct ImportResult {
  bool ok = false;
  std::string summary;     // what was done, or would be on a dry run
  std::string errors;      // one a line, naming file, line and column
  int differing_days = 0;  // days the store and the file give other numbers for
  // The last word on the store, a line apart from the summary and the errors, so that a caller
  // may leave it out or put it its own way: "Dry run: nothing was written.", "Nothing was
  // imported: the store is as it was."
  std::string closing;
  // How the file was read, where it was: its delimiter, header and columns.
  std::optional<DrawFileLayout> layout;
};

// Adds the draws of a CSV file to the store file, all or nothing: any bad row or refused
// correction leaves the store file as it was. Days missing between draws become days without a
// draw. A store of only the built-in history, given a file that does not continue it, starts
// the user's own history from the file. Before the store file is written, the one it
// replaces is kept beside it as "<name>.before-import-YYYYMMDD-HHMMSS".
ImportResult ImportDraws(const ImportRequest& request);

}  // namespace exchange
