#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "data/file_descriptor.h"

namespace data {

// The one-writer-at-a-time lock of a store file: an exclusive advisory lock (flock) on
// "<name>.lock" in the store's folder, held by every read-modify-write of the store in every
// copy of the program (desktop, script, import). The system drops it when the holder ends,
// however it ends, so a killed copy never leaves the store locked. The lock file itself stays;
// it holds nothing.
class StoreLock {
 public:
  // Takes the lock of the store at `store_path`, creating the store's folder (private to the
  // user) and the lock file when missing, and waiting up to `wait` while another copy holds it.
  // Returns nothing with a message in `error` when the lock cannot be had.
  static std::optional<StoreLock> Acquire(const std::filesystem::path& store_path,
                                          std::chrono::milliseconds wait, std::string* error);

  static std::filesystem::path LockFilePath(const std::filesystem::path& store_path);

 private:
  explicit StoreLock(FileDescriptor fd) : fd_(std::move(fd)) {}
  FileDescriptor fd_;
};

}  // namespace data
