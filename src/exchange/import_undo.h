#pragma once

#include <filesystem>
#include <string>

namespace exchange {

struct UndoResult {
  bool undone = false;
  // "Undid the import of daily_update.csv of Tuesday January 5, 2027: the store holds 8,360
  // draws again.", or why nothing was undone.
  std::string message;
};

// Whether a copy from before an import is kept for an Undo to put back.
bool HasImportToUndo(const std::filesystem::path& store);

// Puts back the store as it was before the last import (or deletion), byte for byte, from the
// newest copy KeepImportBackup kept, under the store's lock. The store it replaces is kept aside
// first (KeepUndoneStore), where no later Undo goes back to, and the copy put back is removed,
// so that the next Undo puts back the one before it. A copy of no bytes stands for the built-in
// history: the store file is then removed once kept aside.
UndoResult UndoLastImport(const std::filesystem::path& store);

}  // namespace exchange
