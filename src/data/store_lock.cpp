#include "data/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "data/store_file_writer.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Short enough that a waiting copy follows soon after the holder's save, which takes
// milliseconds.
constexpr std::chrono::milliseconds kRetryInterval{5};

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

}  // namespace

fs::path StoreLock::LockFilePath(const fs::path& store_path) {
  fs::path lock = store_path;
  lock += ".lock";
  return lock;
}

std::optional<StoreLock> StoreLock::Acquire(const fs::path& store_path,
                                            std::chrono::milliseconds wait, std::string* error) {
  if (store_path.empty()) {
    Fail(error, "There is no folder for the draws: set HOME or XDG_DATA_HOME.");
    return std::nullopt;
  }
  if (store_path.has_parent_path() && !CreatePrivateFolders(store_path.parent_path(), error)) {
    return std::nullopt;
  }
  const fs::path path = LockFilePath(store_path);
  FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) {
    Fail(error,
         "Could not open the lock file " + path.string() + ": " + std::strerror(errno) + ".");
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return StoreLock(std::move(fd));
    if (errno != EWOULDBLOCK && errno != EINTR) {
      Fail(error, "Could not lock " + path.string() + ": " + std::strerror(errno) + ".");
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetryInterval);
  }
  Fail(error,
       "Another copy of the program (or an import) is saving the draws and did not finish "
       "within " +
           std::to_string(wait.count() / 1000) + " seconds. Try again in a moment.");
  return std::nullopt;
}

}  // namespace data
