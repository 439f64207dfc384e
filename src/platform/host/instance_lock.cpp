/*
 * Holds an exclusive flock on a file in a private folder for as long as its descriptor stays open.
 * Acquire checks the name, makes missing folders, checks the folder's owner and mode, and only
 * then opens and locks the file. The resulting object owns the descriptor, -1 meaning none, and
 * closing it gives up the lock. The file stays on disk: the lock on it, not its existence, marks a
 * running copy.
 */
#include "platform/host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string SystemError(const std::string& what, const fs::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Masks off the file type bits: 040775 becomes "0775".
std::string OctalMode(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Collects missing folders from the deepest up, then makes them in reverse, since mkdir needs the
// parent first: with only /home/u present, /home/u/a/b gives a, then b.
bool CreateMissingFolders(const fs::path& folder, std::string* error) {
  std::vector<fs::path> missing;
  std::error_code code;
  for (fs::path p = folder; !p.empty() && !fs::exists(p, code); p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so without this the walk could not end there.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // Another start may have made the folder since the walk, so EEXIST passes; IsPrivateFolder
    // still judges what is there.
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      *error = SystemError("cannot create the folder", *it);
      return false;
    }
  }
  return true;
}

// Whoever may write into the folder could put their own file at the lock's name.
bool IsPrivateFolder(const fs::path& folder, std::string* error) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) {
    *error = SystemError("cannot inspect the folder", folder);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    *error = folder.string() + " is not a folder; move it away so that the program can make it";
    return false;
  }
  if (info.st_uid != geteuid()) {
    *error = "the folder " + folder.string() +
             " belongs to another user, who could keep this program from starting; it must be "
             "yours";
    return false;
  }
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    *error = "the folder " + folder.string() + " may be written by other users (mode " +
             OctalMode(info.st_mode) + "), who could keep this program from starting; make it " +
             "yours alone: chmod go-w " + folder.string();
    return false;
  }
  return true;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

// The source gives up its descriptor, or its destructor would close it and drop the lock.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

std::optional<InstanceLock> InstanceLock::Acquire(const fs::path& folder, std::string_view name,
                                                  Outcome* outcome, std::string* error) {
  Outcome ignored_outcome;
  std::string ignored_error;
  if (outcome == nullptr) outcome = &ignored_outcome;
  if (error == nullptr) error = &ignored_error;
  *outcome = Outcome::kError;
  if (!IsPlainName(name)) {
    *error = "the name \"" + std::string(name) + "\" cannot name a lock file";
    return std::nullopt;
  }
  if (folder.empty()) {
    *error = "there is no folder for the lock file: set HOME or XDG_DATA_HOME";
    return std::nullopt;
  }
  if (!CreateMissingFolders(folder, error) || !IsPrivateFolder(folder, error)) return std::nullopt;
  const fs::path path = folder / (std::string(name) + ".lock");
  // O_NOFOLLOW refuses a symbolic link at the lock's name; O_CLOEXEC keeps an executed program
  // from inheriting the descriptor and with it the lock.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *error = SystemError("cannot open the lock file", path);
    return std::nullopt;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read errno before close, which may change it.
    const bool held = errno == EWOULDBLOCK;
    if (!held) *error = SystemError("cannot lock", path);
    close(fd);
    *outcome = held ? Outcome::kAlreadyRunning : Outcome::kError;
    return std::nullopt;
  }
  *outcome = Outcome::kAcquired;
  return InstanceLock(fd);
}

}  // namespace platform
