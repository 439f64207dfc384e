#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace exchange {

// How many copies of the store from before an import are kept; older ones are removed.
constexpr int kKeptImportBackups = 10;

// Keeps the store file as it is now as "<name>.before-import-YYYYMMDD-HHMMSS" beside it (with
// "-2", "-3", ... when that name is taken), never replacing a file: a hard link (to the file a
// symbolic link leads to) costs nothing and keeps the old content when the new store is renamed
// over it; where links are not possible, a copy. The path kept, or nothing with a message.
std::optional<std::filesystem::path> KeepImportBackup(const std::filesystem::path& store,
                                                      std::string* error);

// Removes the copies of `store` from before imports that are older than the newest `keep`:
// only regular files of this user named as KeepImportBackup names them. Returns how many.
int PruneImportBackups(const std::filesystem::path& store, int keep = kKeptImportBackups);

}  // namespace exchange
