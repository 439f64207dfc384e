#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw_store.h"

namespace data {

// The saved store in the user's data directory: $XDG_DATA_HOME/keldo-analyzer/draws.img, or
// ~/.local/share/keldo-analyzer/draws.img.
std::filesystem::path DefaultStorePath();

struct LoadOutcome {
  enum class Kind { kLoaded, kAbsent, kDamaged };
  Kind kind = Kind::kAbsent;
  std::optional<DrawStore> store;  // set when loaded
  std::string message;             // for kDamaged: names the file and the first problem
};

LoadOutcome LoadStoreFile(const std::filesystem::path& path);

// Moves a damaged file aside (to a new name beside it) so that saving never overwrites it.
// Returns the new path, or nothing with a message in `error`.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& path,
                                                      std::string* error);

// Writes the whole store atomically: a temporary file beside the target, flushed to disk,
// renamed over the old file, then the directory flushed. Creates the directory when missing.
// On failure nothing is left half-written and `error` says what failed and where.
bool SaveStoreFile(const std::filesystem::path& path, const DrawStore& store, std::string* error);

}  // namespace data
