#include "data/user_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "data/atomic_file.h"
#include "data/file_descriptor.h"
#include "data/write_target.h"

namespace data {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// A named pipe or a device is written as it is: opened without creating or truncating (a pipe
// waits for its reader, as a shell's redirection does), never renamed over, never removed.
bool WriteInPlace(const WriteTarget& target, std::string_view content, std::string* error) {
  const auto failed = [&](const std::string& why) {
    return Fail(error, "Could not write " + target.file.string() + ": " + why + ".");
  };
  // The path may be a link only the system can follow (/proc/self/fd/1); the node opened is
  // checked to be the one looked at.
  FileDescriptor fd(::open(target.file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return failed(WriteErrorText(errno));
  // Something else may have been put at the path between the look and the open.
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0 || status.st_dev != target.device ||
      status.st_ino != target.inode) {
    return failed("it was replaced while being opened; nothing was written");
  }
  if (!WriteAll(fd.get(), content)) return failed(WriteErrorText(errno));
  if (!fd.Close()) return failed(WriteErrorText(errno));
  return true;
}

}  // namespace

bool WriteUserFile(const fs::path& path, std::string_view content, std::string* error,
                   WriteMode mode, Durability durability, const WriteRules& rules) {
  const bool new_only = mode == WriteMode::kCreateNew;
  struct stat status {};
  if (new_only && ::lstat(path.c_str(), &status) == 0) {
    Fail(error, "Could not write " + path.string() + ": the name is taken.");
    errno = EEXIST;
    return false;
  }
  const std::optional<WriteTarget> target = FindWriteTarget(path, rules, error);
  if (!target) return false;
  if (target->way == WriteTarget::Way::kInPlace) return WriteInPlace(*target, content, error);
  RemoveWriteLeftovers(target->file);
  return WriteFileAtomically(
      target->file, content, error,
      AtomicWriteOptions{
          .mode = target->mode, .no_replace = new_only, .faults = {}, .durability = durability});
}

}  // namespace data
