#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace data {

// Where and how a file the program writes for the user (the store, an export, a report, a
// picture, a backup) is written: the one rule for all of them, decided from what stands at the
// path (looked at with lstat, never followed blindly).
//  - Nothing there, or a regular file: the file is replaced atomically (atomic_file.h). A
//    regular file that is read-only is refused and left as it is.
//  - A symbolic link: the file it finally leads to is written, and the link stays. A link in a
//    folder that others can write is followed only when it is the user's own (anyone could
//    have put it there), and a link whose target lies in a folder that others can write and
//    the user does not own is refused.
//  - A named pipe or a device: written in place, opened without creating or truncating, never
//    renamed over and never removed (refused where a regular file is required, as for the
//    store).
//  - A folder, a socket: refused, named for what it is.
struct WriteTarget {
  enum class Way { kReplace, kInPlace };
  Way way = Way::kReplace;
  // What is written: the path itself, or the file its links lead to.
  std::filesystem::path file;
  // For kReplace over a regular file: its permissions, which the new file keeps.
  std::optional<mode_t> mode;
  // For kInPlace: the device and inode found, so that the open can check it is the same node.
  dev_t device = 0;
  ino_t inode = 0;
};

struct WriteRules {
  // Whether a named pipe or a device may be written in place; the store must be a file.
  bool in_place = true;
};

// The target of a write of `path` under the rule, or nothing with a message in `error` that
// names the path, what stands there and that nothing was written.
std::optional<WriteTarget> FindWriteTarget(const std::filesystem::path& path,
                                           const WriteRules& rules, std::string* error);

// Follows the links at `path` under the rule's link checks, for reading a file the program
// writes (the store): the file they lead to (which need not exist), or nothing with a message.
std::optional<std::filesystem::path> FollowLinksSafely(const std::filesystem::path& path,
                                                       std::string* error);

// Whether users other than the owner may write into `folder` (so could put files or links
// there); false when it cannot be looked at.
bool OthersCanWrite(const std::filesystem::path& folder);

// "user 4243" or "user 4243 (ann)": who owns a file, for a message.
std::string UserText(uid_t uid);

// What a file of `mode` is, in words: "a folder", "a named pipe (FIFO)", ...
std::string KindOfFile(mode_t mode);

}  // namespace data
