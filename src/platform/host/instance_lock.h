#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One running copy per user: an advisory lock on a file in the user's runtime directory,
// released by the system when the process ends, however it ends.
class InstanceLock {
 public:
  enum class Outcome { kAcquired, kAlreadyRunning, kError };

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // On kError, `error` says what failed and where.
  static std::optional<InstanceLock> Acquire(std::string_view app_name, Outcome* outcome,
                                             std::string* error);

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
