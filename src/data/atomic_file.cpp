#include "data/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace data {
namespace {

bool Fail(std::string* error, const std::string& what) {
  *error = what + ": " + std::strerror(errno) + ".";
  return false;
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = ::write(fd, content.data(), content.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    content.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int saved_errno = errno;
  ::close(fd);
  errno = saved_errno;
  return synced;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // Most often a mistyped folder: say that, not how the temporary file failed.
    *error =
        "Could not write " + path.string() + ": the folder " + folder.string() + " does not exist.";
    return false;
  }
  if (fd < 0) return Fail(error, "Could not create a temporary file in " + folder.string());
  bool written = ::fchmod(fd, DefaultFileMode()) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  if (!written) Fail(error, "Could not write " + temporary);
  if (::close(fd) != 0 && written) written = Fail(error, "Could not close " + temporary);
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
    written = Fail(error, "Could not rename " + temporary + " to " + path.string());
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (!SyncFolder(folder)) {
    return Fail(error, path.string() + " was written, but flushing the folder " + folder.string() +
                           " to disk failed");
  }
  return true;
}

}  // namespace data
