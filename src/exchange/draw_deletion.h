#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/store_file_update.h"

namespace exchange {

// The closing word of a refused or failed deletion.
inline constexpr const char* kNothingDeleted = "Nothing was deleted: the store is as it was.";

struct DeletionResult {
  bool ok = false;
  // For a deletion: what was deleted, where the store before it is kept, and any warning.
  std::string summary;
  // For a refusal or failure: why (nothing changed, as kNothingDeleted says).
  std::string problem;
  // The store file after the attempt (what was written, or what was found).
  data::StoreOnDisk now{data::DrawStore::Shipped(), data::StoreFileVersion::Absent()};
};

// Deletes the draw on `day` from the store file, under its lock, against the file as it is now:
// the day becomes a day without a draw (or the history's first or last day moves). Before the
// write, the store as it was is kept beside it as the copies from before an import are, and
// counted with them; with no store file yet (the built-in history), nothing is kept and the
// deletion starts the user's own history. A day that holds no draw, a day outside the history
// and the history's only draw are refused with a message, nothing changed.
DeletionResult DeleteStoredDraw(const std::filesystem::path& store, int day);

}  // namespace exchange
