#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/draw_store.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"
#include "data/store_log.h"

namespace data {

// The store file as an update found it, under the lock.
struct StoreOnDisk {
  // The draws the file holds; the shipped history when there is no file.
  DrawStore store;
  // Absent when there was no file (or a damaged one was just moved aside).
  StoreFileVersion version;
};

// What a change decided: the store to write, or nothing to write and, for a refusal, why; and
// the line the change log keeps for a write.
struct StoreChange {
  std::optional<DrawStore> write;
  std::string refusal;
  std::optional<StoreLogEntry> log = {};

  static StoreChange Write(DrawStore store, std::optional<StoreLogEntry> log = {}) {
    return {std::move(store), {}, std::move(log)};
  }
  static StoreChange Refuse(std::string why) { return {std::nullopt, std::move(why), {}}; }
};

struct StoreFileUpdateOptions {
  // How long to wait for another copy's update to finish.
  std::chrono::milliseconds lock_wait{10000};
  ReadFaults read_faults = {};
  SaveFaults save_faults = {};
};

struct StoreFileUpdate {
  enum class Result {
    kWritten,     // the change's store is in the file
    kNotWritten,  // the change wrote nothing (`message` holds its refusal, if it gave one)
    kFailed,      // the lock, the read or the write failed; `message` says what and where
  };
  Result result = Result::kFailed;
  std::string message;
  // For kWritten, a warning that comes with success: the folder could not be flushed to disk.
  std::string warning;
  // The file after the update: what was written, or what was found (kNotWritten). For kFailed
  // after the read, what was found; before it, the shipped history and an absent version.
  StoreOnDisk now{DrawStore::Shipped(), StoreFileVersion::Absent()};
  // A damaged file found at the path was kept aside here before the change ran.
  std::optional<std::filesystem::path> damaged_moved_aside;
  // Temporary files of interrupted saves that were removed.
  int leftovers_removed = 0;
};

// The one read-modify-write of the store file; every writer of the store (the data-entry save,
// the import) goes through it. In order, while holding the StoreLock:
//  1. removes the temporary files interrupted saves left (RemoveSaveLeftovers);
//  2. reads the file as it is now. A file that cannot be read, or anything but a file, fails
//     the update and is left untouched. A damaged file is moved aside (never overwritten) and
//     the update goes on as if there were none; `damaged_moved_aside` names where it went. A
//     damaged store of another game than the built-in one fails the update and stays;
//  3. calls `change` with what it found. The change compares `found.version` with the version
//     it last read (StoreOnDisk, LoadOutcome) to learn whether another copy saved meanwhile,
//     and decides on that: it never sees a file that another writer can change under it;
//  4. writes the store the change returns, atomically (SaveStoreFile), and adds the change's
//     line to the change log beside it (a log that cannot be written is a warning: the draws
//     are saved all the same).
// The lock is released when this returns. `change` runs at most once and must not write the
// store file itself.
using StoreChangeFunction = std::function<StoreChange(const StoreOnDisk& found)>;
StoreFileUpdate UpdateStoreFile(const std::filesystem::path& path,
                                const StoreChangeFunction& change,
                                const StoreFileUpdateOptions& options = {});

}  // namespace data
