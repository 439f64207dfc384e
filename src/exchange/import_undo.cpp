/*
 * Takes back the newest import by putting the copy kept before it in the store's place.
 * UndoLastImport holds the store's lock from choosing the copy to writing the log line, and checks
 * the copy before it touches the store. The present store is kept aside before it is replaced, and
 * the copy is discarded only after the replacement succeeded, so a failure before that leaves the
 * copy for another try.
 */
#include "exchange/import_undo.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "data/grouped_number.h"
#include "data/store_file.h"
#include "data/store_lock.h"
#include "data/store_log.h"
#include "data/user_file.h"
#include "exchange/import_backup.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLockWait{10000};

UndoResult NotUndone(std::string why) { return {false, std::move(why)}; }

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // A file that cannot be opened gives nothing, while an empty file gives an empty string;
  // UndoLastImport depends on the difference, since no bytes mean the built-in history.
  if (!in && !in.eof()) return std::nullopt;
  return bytes.str();
}

// "the import of daily_update.csv of Tuesday January 5, 2027".
std::string ChangeText(const fs::path& copy) {
  std::string text = BackupWhat(copy);
  if (const std::optional<int> day = BackupDay(copy)) text += " of " + data::PlainDateText(*day);
  return text;
}

}  // namespace

// Looks without the lock, so the answer may be out of date by the time of the undo, which looks
// again.
bool HasImportToUndo(const fs::path& store) { return NewestImportBackup(store).has_value(); }

UndoResult UndoLastImport(const fs::path& store) {
  std::string error;
  const std::optional<data::StoreLock> lock = data::StoreLock::Acquire(store, kLockWait, &error);
  if (!lock) return NotUndone(error + " Nothing was undone.");
  const std::optional<fs::path> copy = NewestImportBackup(store);
  if (!copy) {
    return NotUndone(
        "There is nothing to undo: no copy of the store from before an import is "
        "kept.");
  }
  const std::optional<std::string> bytes = ReadWhole(*copy);
  if (!bytes)
    return NotUndone("The copy " + copy->string() + " could not be read; nothing was undone.");
  std::string again;
  if (bytes->empty()) {
    again = "the program uses its built-in history of " +
            data::GroupedNumber(data::DrawStore::Shipped().total_draws()) + " draws again";
  } else {
    // Loaded only to check the copy and count its draws; what is written back is the raw bytes
    // read above.
    const data::LoadOutcome copied = data::LoadStoreFile(*copy);
    if (copied.kind != data::LoadOutcome::Kind::kLoaded) {
      return NotUndone("The copy " + copy->string() + " is not a sound store (" + copied.message +
                       "); nothing was undone.");
    }
    again = "the store holds " + data::GroupedNumber(copied.store->total_draws()) + " draws again";
  }
  std::error_code code;
  std::optional<fs::path> aside;
  if (fs::exists(store, code)) {
    aside = KeepUndoneStore(store, &error);
    if (!aside) return NotUndone(error + " Nothing was undone.");
  }
  // For the built-in history, a store file that is already gone counts as success.
  if (bytes->empty() ? (::unlink(store.c_str()) != 0 && errno != ENOENT)
                     : !data::WriteUserFile(store, *bytes, &error)) {
    // Nothing was replaced, so the store kept aside for this undo is removed again.
    if (aside) ::unlink(aside->c_str());
    return NotUndone("The store could not be put back" +
                     (error.empty() ? std::string() : ": " + error) + ". Nothing was undone.");
  }
  const std::string change = ChangeText(*copy);
  DiscardImportBackup(*copy);
  std::string message = "Undid " + change + ": " + again + ".";
  if (aside) message += " The store it replaced is kept as " + aside->string() + ".";
  // Still under the lock, so that the log's line stands where the change was made.
  if (!data::AppendStoreLog(store, {.kind = "undo", .what = "undid " + change + "; " + again},
                            &error)) {
    // The store is already put back, so a failed log line only adds to the message and the result
    // still says undone.
    message += " " + error;
  }
  return {true, message};
}

}  // namespace exchange
