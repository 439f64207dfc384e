#include "data/store_file_writer.h"
#include "data/store_lock.h"

namespace data {

// In the browser flock() is a stand-in that locks nothing, and no other copy can reach the
// store's folder: the page runs the program only in the one tab that holds the program's Web
// Lock. Holding that lock is holding this one, so no lock file is made.
std::filesystem::path StoreLock::LockFilePath(const std::filesystem::path& store_path) {
  std::filesystem::path lock = store_path;
  lock += ".lock";
  return lock;
}

std::optional<StoreLock> StoreLock::Acquire(const std::filesystem::path& store_path,
                                            std::chrono::milliseconds /*wait*/,
                                            std::string* error) {
  if (store_path.empty()) {
    if (error != nullptr) *error = "There is no folder for the draws.";
    return std::nullopt;
  }
  if (store_path.has_parent_path() && !CreatePrivateFolders(store_path.parent_path(), error)) {
    return std::nullopt;
  }
  return StoreLock(FileDescriptor());
}

}  // namespace data
