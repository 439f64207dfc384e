#include "exchange/draw_import.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/grouped_number.h"
#include "data/store_file.h"
#include "exchange/atomic_file.h"
#include "exchange/current_store.h"
#include "exchange/draw_file_reader.h"
#include "exchange/import_plan.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxBackupNames = 100;

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Keeps the store file as it is now under a new name beside it, never replacing a file: a hard
// link costs nothing and survives the rename of the new store over the old name; where links
// are not possible, a copy.
std::optional<fs::path> KeepBackup(const fs::path& store, std::string* error) {
  const std::string base = store.filename().string() + ".before-import-" + TimeStamp();
  for (int attempt = 1; attempt <= kMaxBackupNames; ++attempt) {
    const fs::path backup =
        store.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (::link(store.c_str(), backup.c_str()) == 0) return backup;
    if (errno == EEXIST) continue;
    std::ifstream in(store, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in && !fs::exists(backup) && WriteFileAtomically(backup, bytes.str(), error)) return backup;
    if (error->empty())
      *error = "Could not keep a copy of " + store.string() + " as " + backup.string() + ".";
    return std::nullopt;
  }
  *error = "Could not keep a copy of " + store.string() + ": " + std::to_string(kMaxBackupNames) +
           " copies named " + base + " already exist.";
  return std::nullopt;
}

ImportResult Failure(std::string errors) {
  ImportResult result;
  result.errors = std::move(errors);
  return result;
}

}  // namespace

ImportResult ImportDraws(const ImportRequest& request) {
  ImportErrors errors(request.file.string());
  DrawFileContents contents;
  if (!ReadDrawFile(request.file, request.choices, &contents, &errors))
    return Failure(errors.Text());

  std::string error;
  const std::optional<data::DrawStore> store = ReadCurrentStore(request.store, &error);
  if (!store) return Failure(error + "\n");
  const ImportPlan plan = PlanImport(*store, contents, request.replace, &errors);
  if (!errors.empty()) return Failure(errors.Text());

  ImportResult result;
  result.summary = ImportSummary(request.file.string(), contents, plan);
  if (request.dry_run) {
    result.summary += "Dry run: nothing was written.\n";
    result.ok = true;
    return result;
  }
  if (plan.changes_nothing()) {
    result.summary += "Nothing to write: the store already holds every draw of the file.\n";
    result.ok = true;
    return result;
  }
  std::optional<fs::path> backup;
  if (fs::exists(request.store)) {
    backup = KeepBackup(request.store, &error);
    if (!backup) return Failure(error + " Nothing was imported.\n");
  }
  const data::DrawStore updated = ApplyImport(*store, plan);
  if (!data::SaveStoreFile(request.store, updated, &error)) {
    return Failure(error + " Nothing was imported.\n");
  }
  result.summary += "The store " + request.store.string() + " now holds " +
                    data::GroupedNumber(updated.total_draws()) + " draws.\n";
  result.summary += backup ? "The store before the import is kept as " + backup->string() + ".\n"
                           : std::string(
                                 "There was no store file before: the program had used its "
                                 "built-in history.\n");
  result.ok = true;
  return result;
}

}  // namespace exchange
