/*
 * Replaces a file's content by filling a temporary sibling and renaming it over the target, and
 * clears away siblings that interrupted writes left behind. WriteFileAtomically builds one
 * AtomicWrite, whose steps run in a fixed chain and share the descriptor, the temporary name and
 * the flag saying whether the rename happened. The first failing step ends the chain and fills in
 * the message, while errno carries the system's cause out to the caller. Creation and cleanup
 * build the name from the same prefix, so they must change together.
 */
#include "data/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/file_descriptor.h"
#include "data/rename_no_replace.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Changing this text would stop RemoveWriteLeftovers from recognising files left by runs that used
// the old one.
constexpr const char* kTemporaryInfix = ".tmp-";
// mkostemp's six replaced characters.
constexpr std::size_t kTemporarySuffixLength = 6;

// The result is false in every case, so a step can report and stop in one return statement; a null
// `error` just drops the message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

mode_t DefaultFileMode() {
  // umask can only be read by setting it, so it is set to 0 and put straight back. A mask of 022
  // gives 0666 & ~022 = 0644, and a mask of 0777 still leaves 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // The user always keeps reading and writing what they had written: the browser's file system
  // reports a umask that would leave a new file unreadable after a reload.
  return (0666 & ~mask) | 0600;
}

// ".<name>.tmp-": every temporary file of a write of `target` starts so.
std::string TemporaryPrefix(const fs::path& target) {
  return std::string(1, '.').append(target.filename().string()).append(kTemporaryInfix);
}

// For a target a.txt the prefix is 11 characters long, so ".a.txt.tmp-Ab12Cd" with its 17 matches,
// while ".a.txt.tmp-old" fails on length and is left alone.
bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

const char* StepText(SaveStep step) {
  switch (step) {
    case SaveStep::kCreateDirectory:
      return "creating the folder";
    case SaveStep::kCreateTemporary:
      return "creating the temporary file";
    case SaveStep::kWriteTemporary:
      return "writing the temporary file";
    case SaveStep::kSyncTemporary:
      return "flushing the temporary file to disk";
    case SaveStep::kCloseTemporary:
      return "closing the temporary file";
    case SaveStep::kRenameOverTarget:
      return "putting the new file in place";
    case SaveStep::kSyncDirectory:
      return "flushing the folder to disk";
  }
  return "an unknown step";
}

// One write in progress: owns the temporary file and removes it unless it became the target.
// Only the temporary file, which this write made, is ever removed.
class AtomicWrite {
 public:
  AtomicWrite(const fs::path& target, const AtomicWriteOptions& options)
      : target_(target), folder_(FolderOf(target)), options_(options) {}
  // A copy would own the same temporary file, and whichever object died first would remove it
  // under the other.
  AtomicWrite(const AtomicWrite&) = delete;
  AtomicWrite& operator=(const AtomicWrite&) = delete;
  ~AtomicWrite() {
    fd_.Close();
    // The name is empty when no file was created, and after the rename it no longer belongs to
    // this write; in both cases there is nothing to remove.
    if (!temporary_.empty() && !renamed_) ::unlink(temporary_.c_str());
  }

  bool Run(std::string_view content, std::string* error) {
    // The order matters: the content is flushed before the rename, so that a crash cannot leave
    // the target's name on a file whose data never reached the disk. The && chain skips the steps
    // after a failure.
    return CreateTemporary(error) && WriteTemporary(content, error) && SyncTemporary(error) &&
           CloseTemporary(error) && RenameOverTarget(error) && SyncDirectory(error);
  }

  bool renamed() const { return renamed_; }

 private:
  bool Done(SaveStep step, std::string* error) const {
    // An empty `stop_after` differs from every step, so ordinary writes pass. A stop after the
    // rename still leaves the new file in place, because `renamed_` is already set by then.
    if (options_.faults.stop_after != step) return true;
    return Fail(error, "The write of " + target_.string() + " stopped after " + StepText(step) +
                           " (an injected fault).");
  }

  bool Failed(std::string* error, const std::string& what) const {
    return Fail(error, "Could not write " + target_.string() + ": " + what + ".");
  }

  bool CreateTemporary(std::string* error) {
    // The six X must stay at the end, since mkostemp overwrites them in this very string with the
    // characters it chose.
    std::string name = (folder_ / (TemporaryPrefix(target_) + "XXXXXX")).string();
    // mkostemp opens with O_CREAT | O_EXCL and mode 0600, so no other file is ever reused.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT)
        return Failed(error, "the folder " + folder_.string() + " does not exist");
      if (errno == EACCES || errno == EPERM) {
        return Failed(error, "the folder " + folder_.string() + " is not writable");
      }
      return Failed(error, WriteErrorText(errno));
    }
    fd_.Reset(fd);
    // Recorded only after mkostemp succeeds, so the destructor never tries to remove the unfilled
    // pattern.
    temporary_ = name;
    // Tells RemoveWriteLeftovers of other copies that this file is being written.
    ::flock(fd, LOCK_EX | LOCK_NB);
    ::fchmod(fd, options_.mode.value_or(DefaultFileMode()) & 07777);
    return Done(SaveStep::kCreateTemporary, error);
  }

  bool WriteTemporary(std::string_view content, std::string* error) {
    if (!WriteAll(fd_.get(), content)) return Failed(error, WriteErrorText(errno));
    return Done(SaveStep::kWriteTemporary, error);
  }

  bool SyncTemporary(std::string* error) {
    // With Durability::kLeftToSystem the flush is skipped, but the step still counts as done, so a
    // fault set for it works either way.
    if (!LeftToSystem() && ::fsync(fd_.get()) != 0) {
      return Failed(error, "flushing it to disk failed: " + WriteErrorText(errno));
    }
    return Done(SaveStep::kSyncTemporary, error);
  }

  bool CloseTemporary(std::string* error) {
    // Some file systems report a delayed write error only on close, so the result is checked here,
    // before the rename, while the old file is still untouched.
    if (!fd_.Close()) return Failed(error, WriteErrorText(errno));
    return Done(SaveStep::kCloseTemporary, error);
  }

  bool RenameOverTarget(std::string* error) {
    // With `no_replace` a taken name is noticed only here, once the content is already in the
    // temporary file; that file is then discarded and the target stays as it was.
    const bool moved = options_.no_replace ? RenameNoReplace(temporary_, target_)
                                           : std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!moved) {
      if (errno == EEXIST && options_.no_replace) return Failed(error, "the name is taken");
      if (errno == EISDIR) return Failed(error, "it is a folder, not a file");
      return Failed(error, WriteErrorText(errno));
    }
    renamed_ = true;
    return Done(SaveStep::kRenameOverTarget, error);
  }

  bool SyncDirectory(std::string* error) {
    if (!LeftToSystem() && !SyncFolder(folder_)) {
      // Uses Fail, not Failed, because "Could not write" would be untrue: the new file already has
      // its name. The caller sees false together with `renamed()` true.
      return Fail(error, target_.string() + " was written, but flushing the folder " +
                             folder_.string() + " to disk failed: " + WriteErrorText(errno) +
                             "; it may be lost if the computer stops now.");
    }
    return Done(SaveStep::kSyncDirectory, error);
  }

  bool LeftToSystem() const { return options_.durability == Durability::kLeftToSystem; }

  fs::path target_;
  fs::path folder_;
  AtomicWriteOptions options_;
  FileDescriptor fd_{-1};
  std::string temporary_;
  bool renamed_ = false;
};

}  // namespace

fs::path FolderOf(const fs::path& path) {
  // A bare "notes.txt" has an empty parent path, which could not be opened as a folder, hence ".".
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::string WriteErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your disk quota is used up";
    case EFBIG:
      return "the file would exceed the size limit of this shell (ulimit -f)";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EIO:
      return "the disk reported an input/output error";
    default:
      return std::strerror(error);
  }
}

bool WriteAll(int fd, std::string_view content) {
  // A write may take only part of the content: if 4096 of 10000 bytes go through, the next turn
  // offers the remaining 5904. Empty content succeeds without touching `fd`.
  while (!content.empty()) {
    const ssize_t count = ::write(fd, content.data(), content.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    content.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // close may overwrite errno, so the value from fsync is kept across it for the caller's message.
  const int saved_errno = errno;
  ::close(fd);
  errno = saved_errno;
  return synced;
}

bool WriteFileAtomically(const fs::path& target, std::string_view content, std::string* error,
                         const AtomicWriteOptions& options, bool* in_place) {
  bool written = false;
  int saved_errno = 0;
  {
    // The inner block makes the destructor, with its close and unlink, run before errno is
    // restored below; errno and `renamed()` have to be read while the object is alive.
    AtomicWrite write(target, options);
    written = write.Run(content, error);
    saved_errno = errno;
    if (in_place != nullptr) *in_place = write.renamed();
  }
  // Removing the temporary file must not hide why the write failed (EEXIST for no_replace).
  errno = saved_errno;
  return written;
}

int RemoveWriteLeftovers(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  DIR* listing = ::opendir(FolderOf(target).c_str());
  if (listing == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name, prefix)) continue;
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a named pipe with a matching name
    // from hanging the open. The checks that follow use the opened descriptor, not the name.
    FileDescriptor fd(
        ::openat(::dirfd(listing), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) continue;
    // A write of another copy holds its lock until the file is renamed into place.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Counts only removals that succeeded, so a file that vanished in the meantime is not
    // included.
    if (::unlinkat(::dirfd(listing), name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

}  // namespace data
