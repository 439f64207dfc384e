#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One running copy per user: an advisory lock on "<name>.lock" in a folder of the user's own,
// released by the system when the process ends, however it ends. The caller names the folder
// (the program's data folder), so that the place does not depend on whether a runtime
// directory is set: two starts always look in the same place, and a folder under the user's
// home is one no other user can plant or block.
class InstanceLock {
 public:
  enum class Outcome { kAcquired, kAlreadyRunning, kError };

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // Creates the folder (private to the user) when missing. Refuses, with kError and a message
  // in `error` that says what to do, a folder that is not the user's or that others may write
  // into, since whoever can write there could take the lock first.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder,
                                             std::string_view name, Outcome* outcome,
                                             std::string* error);

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
