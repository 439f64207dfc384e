#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace exchange {

// How many copies of the store from before an import are kept; older ones are removed.
constexpr int kKeptImportBackups = 10;

struct KeptImportBackup {
  std::filesystem::path path;
  // Older copies removed to make room for this one.
  int pruned = 0;
};

// Keeps the store file as it is now as "<name>.before-import-YYYYMMDD-HHMMSS" beside it, for an
// import that is about to write the store (and only then). First the oldest copies are removed
// so that, the new one counted, kKeptImportBackups remain: an import cut short after this never
// leaves more. The new copy's name sorts after every copy there ("-2", "-3", ... after the newest
// when the clock shows the same second or an earlier one), so that the last name in order is
// always the newest copy. It never replaces a file: a hard link (to the file a symbolic link
// leads to) costs nothing and keeps the old content when the new store is renamed over it;
// where links are not possible, a copy. With no store file (the built-in history in use), the
// copy is a file of no bytes. `what` names the change for the Undo that puts the copy back
// ("the import of results.csv"), kept in a note beside it (NoteOfBackup). Nothing, with a message,
// when no copy could be kept.
std::optional<KeptImportBackup> KeepImportBackup(const std::filesystem::path& store,
                                                 std::string* error, const std::string& what = "");

// "<name>.note.before-import-YYYYMMDD-HHMMSS": where a copy's note is.
std::filesystem::path NoteOfBackup(const std::filesystem::path& backup);

// What the change a copy was kept for did, as KeepImportBackup noted it; "an earlier import"
// for a copy without a note.
std::string BackupWhat(const std::filesystem::path& backup);
// The day a copy was kept, from its name.
std::optional<int> BackupDay(const std::filesystem::path& backup);

// Keeps the store an Undo is about to replace as "<name>.undone-YYYYMMDD-HHMMSS" beside it, a
// name no Undo goes back to and no count of copies from before imports includes; the last 10
// such are kept. Its path, or nothing with a message.
std::optional<std::filesystem::path> KeepUndoneStore(const std::filesystem::path& store,
                                                     std::string* error);

// Removes a copy KeepImportBackup kept for a write that then failed: the store is still what
// the copy holds, so it would only take the place of an older one.
void DiscardImportBackup(const std::filesystem::path& backup);

// Removes the copies of `store` from before imports that are older than the newest `keep`:
// only regular files of this user named as KeepImportBackup names them. The newest copy is
// never removed (keep is at least 1). Returns how many were removed.
int PruneImportBackups(const std::filesystem::path& store, int keep = kKeptImportBackups);

// The newest copy of `store` from before an import (the last by name, as KeepImportBackup
// orders them): the store as it was before the last import, which an Undo puts back. Nothing
// when there is none.
std::optional<std::filesystem::path> NewestImportBackup(const std::filesystem::path& store);

}  // namespace exchange
