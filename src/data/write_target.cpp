#include "data/write_target.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/atomic_file.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Links a path may pass through before it is taken for a loop, as the system counts them.
constexpr int kMaxLinks = 40;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// What stands at the end of a path's links.
struct Found {
  fs::path file;
  bool exists = false;
  bool through_link = false;
  struct stat status {};
};

bool SharedAndNotOurs(const fs::path& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & S_IWOTH) != 0 &&
         status.st_uid != ::geteuid();
}

// The first folder of the path that is not a folder, for ENOTDIR.
fs::path FileInPlaceOfFolder(const fs::path& path) {
  fs::path found;
  for (fs::path folder = FolderOf(path); !folder.empty(); folder = folder.parent_path()) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) found = folder;
    if (folder == folder.parent_path()) break;
  }
  return found;
}

// Walks the links at `path` one by one under the rule; the reason in `problem` when refused.
std::optional<Found> Walk(const fs::path& path, std::string* problem) {
  Found found{path};
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    if (::lstat(found.file.c_str(), &found.status) != 0) {
      if (errno == ENOTDIR) {
        const fs::path file = FileInPlaceOfFolder(found.file);
        Fail(problem,
             (file.empty() ? FolderOf(found.file) : file).string() + " is a file, not a folder");
        return std::nullopt;
      }
      if (errno != ENOENT) {
        Fail(problem, std::strerror(errno));
        return std::nullopt;
      }
      found.exists = false;
    } else {
      found.exists = true;
    }
    if (!found.exists || !S_ISLNK(found.status.st_mode)) {
      if (found.through_link && SharedAndNotOurs(FolderOf(found.file))) {
        Fail(problem, "it is a link into " + FolderOf(found.file).string() +
                          ", a folder that other users can write and that is not yours; it is "
                          "not followed");
        return std::nullopt;
      }
      return found;
    }
    const fs::path folder = FolderOf(found.file);
    if (OthersCanWrite(folder) && found.status.st_uid != ::geteuid()) {
      Fail(problem, found.file.string() + " is a link in " + folder.string() +
                        ", a folder that other users can write, and the link belongs to " +
                        UserText(found.status.st_uid) +
                        "; it is not followed, since anyone could have put it there");
      return std::nullopt;
    }
    std::error_code code;
    const fs::path next = fs::read_symlink(found.file, code);
    if (code) {
      Fail(problem, "the link " + found.file.string() + " cannot be read: " + code.message());
      return std::nullopt;
    }
    const fs::path link = found.file;
    found.file = next.is_absolute() ? next : link.parent_path() / next;
    found.through_link = true;
    // Links such as /dev/stdout's /proc/self/fd/1 name a pipe as "pipe:[1234]", which only the
    // system can follow: the link itself is then what is written, as the system resolves it.
    struct stat resolved {};
    if (::lstat(found.file.c_str(), &found.status) != 0 && errno == ENOENT &&
        ::stat(link.c_str(), &resolved) == 0) {
      found.file = link;
      found.status = resolved;
      found.exists = true;
      return found;
    }
  }
  Fail(problem,
       "it leads through more than " + std::to_string(kMaxLinks) + " links, probably in a loop");
  return std::nullopt;
}

bool ReadOnly(const Found& found) {
  // Root may write any file; a file with no write permission for anyone is still meant to stay.
  return (found.status.st_mode & 0222) == 0 || ::access(found.file.c_str(), W_OK) != 0;
}

// "it is a folder" or, through links, "it is a link to a folder (/the/target)".
std::string WhatStands(const Found& found, const std::string& what) {
  if (!found.through_link) return "it is " + what;
  return "it is a link to " + what + " (" + found.file.string() + ")";
}

}  // namespace

std::optional<WriteTarget> FindWriteTarget(const fs::path& path, const WriteRules& rules,
                                           std::string* error) {
  const auto refuse = [&](const std::string& why) {
    Fail(error, "Could not write " + path.string() + ": " + why + ".");
    return std::nullopt;
  };
  if (path.empty()) return refuse("no file name was given");
  std::string problem;
  const std::optional<Found> found = Walk(path, &problem);
  if (!found) return refuse(problem);
  WriteTarget target;
  target.file = found->file;
  if (!found->exists) {
    const fs::path folder = FolderOf(found->file);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
      return refuse(errno == ENOENT ? "the folder " + folder.string() + " does not exist"
                                    : WriteErrorText(errno));
    }
    if (!S_ISDIR(status.st_mode)) return refuse(folder.string() + " is a file, not a folder");
    return target;
  }
  const mode_t mode = found->status.st_mode;
  if (S_ISREG(mode)) {
    if (ReadOnly(*found)) return refuse(WhatStands(*found, "a read-only file"));
    target.mode = mode & 07777;
    return target;
  }
  const bool pipe_or_device = S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode);
  if (!pipe_or_device || !rules.in_place) {
    return refuse(WhatStands(*found, KindOfFile(mode)) + ", not a file");
  }
  target.way = WriteTarget::Way::kInPlace;
  target.device = found->status.st_dev;
  target.inode = found->status.st_ino;
  return target;
}

std::optional<fs::path> FollowLinksSafely(const fs::path& path, std::string* error) {
  std::string problem;
  const std::optional<Found> found = Walk(path, &problem);
  if (!found) {
    Fail(error, problem);
    return std::nullopt;
  }
  return found->file;
}

bool OthersCanWrite(const fs::path& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & S_IWOTH) != 0;
}

std::string UserText(uid_t uid) {
  std::string text = "user " + std::to_string(uid);
  if (const passwd* entry = ::getpwuid(uid); entry != nullptr && entry->pw_name != nullptr) {
    text += std::string(" (") + entry->pw_name + ")";
  }
  return text;
}

std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISREG(mode)) return "a file";
  return "not a regular file";
}

}  // namespace data
