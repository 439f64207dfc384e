#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw_store.h"

namespace data {

// The saved store in the user's data directory: $XDG_DATA_HOME/keldo-analyzer/draws.img, or
// ~/.local/share/keldo-analyzer/draws.img. An XDG_DATA_HOME that is empty or not absolute is
// ignored. Empty when neither it nor a home directory is known.
std::filesystem::path DefaultStorePath();

struct LoadOutcome {
  enum class Kind { kLoaded, kAbsent, kDamaged };
  Kind kind = Kind::kAbsent;
  std::optional<DrawStore> store;  // set when loaded
  std::string message;             // for kDamaged: names the file and the first problem
};

// Absent when no file is at `path`; damaged when it cannot be read or is no sound store.
LoadOutcome LoadStoreFile(const std::filesystem::path& path);

// Moves a damaged file aside, to "<name>.damaged-YYYYMMDD-HHMMSS" beside it (local time, with
// "-2", "-3", ... added when that name is taken), so that saving never overwrites it. Never
// deletes or replaces a file. Returns the new path, or nothing with a message in `error`.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& path,
                                                      std::string* error);

// The steps of a save, in the order it takes them.
enum class SaveStep {
  kCreateDirectory,
  kCreateTemporary,
  kWriteTemporary,
  kSyncTemporary,
  kCloseTemporary,
  kRenameOverTarget,
  kSyncDirectory,
};

// Makes a save stop, as if its next step had failed, right after `stop_after`; for tests that
// show a stopped save leaves either the old or the new file and no temporary file.
struct SaveFaults {
  std::optional<SaveStep> stop_after;
};

// Writes the whole store atomically: a temporary file beside the target, flushed to disk,
// renamed over the old file, then the directory flushed. Creates the directory when missing.
// On failure nothing is left half-written, the temporary file is removed, and `error` says what
// failed and where. A failure while flushing the directory comes after the rename: the new file
// is then in place but may not survive a crash. A store with no draws is refused, since it could
// not be loaded back.
bool SaveStoreFile(const std::filesystem::path& path, const DrawStore& store, std::string* error);
bool SaveStoreFile(const std::filesystem::path& path, const DrawStore& store, std::string* error,
                   const SaveFaults& faults);

}  // namespace data
