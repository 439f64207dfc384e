#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "data/rename_no_replace.h"

namespace data {

// The browser's file system has neither renameat2 nor a working link(). Nothing can come
// between the look and the rename: the page runs the program on one thread, in the one tab that
// holds the program's Web Lock.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace data
