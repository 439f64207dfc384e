/*
 * Gives one process at a time the right to update a store. Acquire makes the folder, opens the
 * lock file, checks its owner and kind, and then polls flock until it succeeds or the wait runs
 * out. The returned StoreLock owns the locked descriptor, so the lock lasts no longer than that
 * object.
 */
#include "data/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "data/store_file_writer.h"
#include "data/write_target.h"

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

// Appends to the whole name rather than replacing the extension: draws.bin gives draws.bin.lock.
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
  // A bare file name has no parent path and needs no folder made.
  if (store_path.has_parent_path() && !CreatePrivateFolders(store_path.parent_path(), error)) {
    return std::nullopt;
  }
  const fs::path path = LockFilePath(store_path);
  // O_NOFOLLOW makes a link at this name fail with ELOOP, which is reported below. O_CLOEXEC
  // matters because a flock belongs to the open file: a program started from here would otherwise
  // inherit it and could keep the lock held.
  FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  struct stat status {};
  const bool opened = fd.get() >= 0 && ::fstat(fd.get(), &status) == 0;
  if (!opened && errno == ELOOP) {
    Fail(error, "The lock file " + path.string() +
                    " is a link; it is not followed, since anyone who can write the folder could "
                    "have put it there. Nothing was written.");
    return std::nullopt;
  }
  // A lock file of someone else's would let them block every save, or it is theirs in use.
  if (opened || ::lstat(path.c_str(), &status) == 0) {
    // When the open failed, lstat has filled `status` instead, so a file denied to us is still
    // reported with its owner's name.
    if (status.st_uid != ::geteuid()) {
      Fail(error, path.filename().string() + " belongs to " + UserText(status.st_uid) +
                      "; the draws are not saved through another user's lock file (they may be "
                      "using this store, or put it there to block it); ask "
                      "them, or keep the store in a folder of your own.");
      return std::nullopt;
    }
  }
  if (!opened) {
    Fail(error,
         "Could not open the lock file " + path.string() + ": " + std::strerror(errno) + ".");
    return std::nullopt;
  }
  // Opening can succeed on a pipe or a device too, so the kind is checked on the descriptor
  // itself.
  if (!S_ISREG(status.st_mode)) {
    Fail(error, "The lock file " + path.string() + " is " + KindOfFile(status.st_mode) +
                    ", not a file. Nothing was written.");
    return std::nullopt;
  }
  // The steady clock keeps the wait right when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Tried before the deadline is looked at, so a wait of zero still gets one attempt. LOCK_NB
    // returns at once when the lock is held, which is what lets the loop keep its deadline.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return StoreLock(std::move(fd));
    // A held lock and an interrupting signal are both worth another try; other errors would only
    // repeat.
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
