#include "program/store_commands.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/random_set.h"
#include "data/store_file.h"
#include "data/user_file.h"
#include "exchange/current_store.h"
#include "exchange/draw_export.h"
#include "exchange/draw_import.h"
#include "report/chance_report.h"
#include "report/html_report.h"
#include "report/json_report.h"
#include "report/text_report.h"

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

// The folder of a store file named on the command line is the user's to provide: making it
// would quietly put the draws under a mistyped name. Only the data folder is made when missing.
bool NamedStoreFolderMissing(const ProgramOptions& options,
                             const std::filesystem::path& store_path) {
  if (!options.store || !store_path.has_parent_path()) return false;
  std::error_code error;  // set when the folder cannot be looked at; the import then says why
  return !std::filesystem::exists(store_path.parent_path(), error) && !error;
}

int RunImport(const ProgramOptions& options, const std::filesystem::path& store_path,
              std::ostream& out, std::ostream& err) {
  if (NamedStoreFolderMissing(options, store_path)) {
    return Failed(err, "the folder " + store_path.parent_path().string() +
                           " of the store file does not exist; make it first or give another "
                           "--store\nNothing was imported: the store is as it was.");
  }
  const exchange::ImportResult result =
      exchange::ImportDraws(exchange::ImportRequest{.file = options.import.file,
                                                    .store = store_path,
                                                    .choices = options.import.choices,
                                                    .replace = options.import.replace,
                                                    .dry_run = options.import.dry_run});
  out << result.summary << std::flush;
  err << result.errors;
  return result.ok ? 0 : 1;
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
  if (!data::WriteUserFile(options.export_options.file, text, &error)) {
    return Failed(err, error);
  }
  return 0;
}

// Reading the shipped history when the store named is missing would answer another question
// (a mistyped name would export or report 420 draws that are not the user's).
bool NamedStoreMissing(const ProgramOptions& options, const std::filesystem::path& store_path) {
  if (!options.store) return false;
  std::error_code error;  // set when the path cannot be looked at; reading it then says why
  return !std::filesystem::exists(store_path, error) && !error;
}

int RunReport(const ProgramOptions& options, const std::filesystem::path& store_path,
              std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<data::DrawStore> store = exchange::ReadCurrentStore(store_path, &error);
  if (!store) return Failed(err, error);
  const ReportOptions& request = options.report_options;
  const std::vector<data::Draw> draws = report::DrawsOf(*store);
  const report::ChanceReport chance = report::BuildChanceReport(
      draws, {.picks = request.picks, .seed = request.seed.value_or(app::TimeOfDaySeed())});
  if (request.html) {
    std::ostringstream page;
    report::WriteHtmlReport(chance, page);
    if (!data::WriteUserFile(*request.html, page.str(), &error)) {
      return Failed(err, error);
    }
  }
  if (request.json) {
    report::WriteJsonReport(chance, out);
  } else {
    report::WriteTextReport(chance, out);
  }
  out << std::flush;
  return out ? 0 : Failed(err, "could not write the report to standard output");
}

}  // namespace

int RunStoreCommand(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path store_path = StorePath(options);
  if (store_path.empty()) {
    return Failed(err, "there is no data folder: set HOME or XDG_DATA_HOME, or give --store FILE");
  }
  switch (options.command) {
    case Command::kImport:
      return RunImport(options, store_path, out, err);
    case Command::kExport:
    case Command::kReport:
      if (NamedStoreMissing(options, store_path)) {
        return Failed(err, "there is no store file at " + store_path.string());
      }
      return options.command == Command::kExport ? RunExport(options, store_path, out, err)
                                                 : RunReport(options, store_path, out, err);
    case Command::kDesktop:
      break;
  }
  return Failed(err, "this command does not work on the store file");
}

}  // namespace program
