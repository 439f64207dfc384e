#include "platform/host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// $XDG_RUNTIME_DIR counts only when it is what the standard promises: an absolute path to a
// directory of ours that nobody else may enter.
std::optional<std::string> XdgRuntimeDir() {
  const char* value = std::getenv("XDG_RUNTIME_DIR");
  if (value == nullptr || value[0] != '/') return std::nullopt;
  struct stat info {};
  if (stat(value, &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  if (info.st_uid != geteuid() || (info.st_mode & 07777) != 0700) return std::nullopt;
  return std::string(value);
}

// /tmp is shared: the directory must be one we made ourselves, or another user could have
// planted it (or a link in its place) to read or block our lock.
std::optional<std::string> PrivateTmpDir(std::string_view app_name, std::string* error) {
  const std::string path =
      "/tmp/" + std::string(app_name) + "-" + std::to_string(static_cast<long>(geteuid()));
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = SystemError("cannot create the directory", path);
    return std::nullopt;
  }
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    *error = SystemError("cannot inspect the directory", path);
    return std::nullopt;
  }
  if (!S_ISDIR(info.st_mode)) {
    *error = path + " is not a directory; remove it and start again";
    return std::nullopt;
  }
  if (info.st_uid != geteuid()) {
    *error = path + " belongs to another user; remove it and start again";
    return std::nullopt;
  }
  if ((info.st_mode & 077) != 0) {
    *error = path + " may be entered by other users; remove it or make it mode 0700";
    return std::nullopt;
  }
  return path;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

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

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view app_name, Outcome* outcome,
                                                  std::string* error) {
  Outcome ignored_outcome;
  std::string ignored_error;
  if (outcome == nullptr) outcome = &ignored_outcome;
  if (error == nullptr) error = &ignored_error;
  *outcome = Outcome::kError;
  if (!IsPlainName(app_name)) {
    *error = "the program name \"" + std::string(app_name) + "\" cannot name a lock file";
    return std::nullopt;
  }
  std::optional<std::string> dir = XdgRuntimeDir();
  if (!dir) dir = PrivateTmpDir(app_name, error);
  if (!dir) return std::nullopt;
  const std::string path = *dir + "/" + std::string(app_name) + ".lock";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *error = SystemError("cannot open the lock file", path);
    return std::nullopt;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
