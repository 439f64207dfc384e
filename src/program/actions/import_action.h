#pragma once

#include <filesystem>

#include "exchange/draw_file_layout.h"
#include "exchange/import_plan.h"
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
};

Outcome RunImport(const ImportRequest& request, const ActionStore& store);

}  // namespace program::actions
