#include "program/store_commands.h"

#include <filesystem>
#include <ostream>

#include "data/store_file.h"
#include "exchange/atomic_file.h"
#include "exchange/current_store.h"
#include "exchange/draw_export.h"

namespace program {
namespace {

constexpr char kAppName[] = "keldo-analyzer";

std::filesystem::path StorePath(const ProgramOptions& options) {
  return options.store ? std::filesystem::path(*options.store) : data::DefaultStorePath();
}

int Failed(std::ostream& err, const std::string& message) {
  err << kAppName << ": " << message << "\n";
  return 1;
}

int RunExport(const ProgramOptions& options, const std::filesystem::path& store_path,
              std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<data::DrawStore> store = exchange::ReadCurrentStore(store_path, &error);
  if (!store) return Failed(err, error);
  const exchange::ExportFormat format = options.export_options.format == "json"
                                            ? exchange::ExportFormat::kJson
                                            : exchange::ExportFormat::kCsv;
  const std::string text = exchange::ExportDraws(*store, format);
  if (options.export_options.file == "-") {
    out << text << std::flush;
    return out ? 0 : Failed(err, "could not write the draws to standard output");
  }
  if (!exchange::WriteFileAtomically(options.export_options.file, text, &error)) {
    return Failed(err, error);
  }
  return 0;
}

}  // namespace

int RunStoreCommand(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path store_path = StorePath(options);
  if (store_path.empty()) {
    return Failed(err, "there is no data folder: set HOME or XDG_DATA_HOME, or give --store FILE");
  }
  switch (options.command) {
    case Command::kExport:
      return RunExport(options, store_path, out, err);
    case Command::kDesktop:
      break;
  }
  return Failed(err, "this command does not work on the store file");
}

}  // namespace program
