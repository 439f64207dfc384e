#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "exchange/draw_file_layout.h"
#include "exchange/import_plan.h"
#include "fetch/url_fetch.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// Adds the draws of a CSV file to the store file, all or nothing.
struct ImportRequest {
  static constexpr const char* kAction = "import";
  std::filesystem::path file;
  exchange::LayoutChoices choices;  // columns from 1
  exchange::DifferingDays differing = exchange::DifferingDays::kRefuse;
  bool start_over = false;
  bool dry_run = false;
  // Where `file` is a web address (https://...): the certificates to trust instead of the
  // system's, whether to keep the address for `update`, and who hears of the fetch's progress.
  std::filesystem::path ca_file = {};
  bool remember = false;
  fetch::FetchProgress progress = {};
  // The file's bytes where they were fetched already (the window fetches once for its dry run
  // and its import); `file` then only names them.
  std::shared_ptr<const std::string> bytes = {};
  // Lists the store's change log instead of importing.
  bool show_log = false;
  // Puts back the store as it was before the last import instead of importing.
  bool undo = false;
  // How the change log names the import ("update" for a fetch of the kept address).
  std::string log_kind = "import";
};

// Fetches the results address kept for the store (by import --remember) and imports it.
struct UpdateRequest {
  static constexpr const char* kAction = "update";
  std::filesystem::path ca_file;
  bool dry_run = false;
  fetch::FetchProgress progress = {};
};

Outcome RunImport(const ImportRequest& request, const ActionStore& store);

// Puts back the store as it was before the last import, byte for byte, and names that import.
struct UndoImportRequest {
  static constexpr const char* kAction = "undo-import";
};

Outcome RunUndoImport(const UndoImportRequest& request, const ActionStore& store);
Outcome RunUpdate(const UpdateRequest& request, const ActionStore& store);

}  // namespace program::actions
