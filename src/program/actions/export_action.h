#pragma once

#include <filesystem>
#include <optional>

#include "exchange/draw_export.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// Every draw of the store as CSV or JSON: written to a file, or handed back as the document.
struct ExportRequest {
  static constexpr const char* kAction = "export";
  exchange::ExportFormat format = exchange::ExportFormat::kCsv;
  std::optional<std::filesystem::path> file;  // none: the outcome's document holds the draws
};

Outcome RunExport(const ExportRequest& request, const ActionStore& store);

}  // namespace program::actions
