#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// The steps of an atomic write, in the order it takes them.
enum class SaveStep {
  kCreateDirectory,
  kCreateTemporary,
  kWriteTemporary,
  kSyncTemporary,
  kCloseTemporary,
  kRenameOverTarget,
  kSyncDirectory,
};

// Makes a write stop, as if its next step had failed, right after `stop_after`; for tests that
// show a stopped write leaves either the old or the new file and no temporary file.
struct SaveFaults {
  std::optional<SaveStep> stop_after = {};
};

// How far a write takes the new file before it returns.
enum class Durability {
  // The file and its folder are flushed to disk, so that it survives a crash: the user's data
  // (the store, backups, exports, reports).
  kFlushedToDisk,
  // Renamed into place and left to the system to flush when it will: what a run writes as its
  // output and can write again (a script's pictures and recorded calls).
  kLeftToSystem,
};

struct AtomicWriteOptions {
  // The new file's permissions; the usual ones for the user's umask when not given.
  std::optional<mode_t> mode;
  // Fails with errno EEXIST, writing nothing, when a name is already taken at `target`.
  bool no_replace = false;
  SaveFaults faults;
  Durability durability = Durability::kFlushedToDisk;
};

// Writes `content` to `target` so that a reader sees either the old file or the whole new one:
// a temporary file ".<name>.tmp-XXXXXX" beside it, flushed to disk, renamed over it, the
// folder flushed (neither flush for Durability::kLeftToSystem). `target` must be the file itself,
// never a link (see write_target.h for the rule that finds it). On failure the temporary file is
// removed, the old file is as it was, and `error` names `target` (never the temporary file) and
// says what failed in plain words. A failure while flushing the folder comes after the rename: the
// new file is then in place
// (`*in_place`, when given, says so) but may not survive a crash.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error, const AtomicWriteOptions& options = {},
                         bool* in_place = nullptr);

// Removes the temporary files that interrupted writes of `target` left beside it: only regular
// files of this user with the exact name pattern, and only those no write of ours is using
// just now (each running write holds a lock on its temporary file). Returns how many.
int RemoveWriteLeftovers(const std::filesystem::path& target);

// Writes all of `content` to `fd`, writing again after a short write or an interruption. False
// with errno set when the system refuses.
bool WriteAll(int fd, std::string_view content);

// Flushes `folder`'s list of names to disk, so that a file just renamed into it survives a
// crash. False with errno set when the folder cannot be opened or flushed.
bool SyncFolder(const std::filesystem::path& folder);

// The folder a path names its file in: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// A system error of writing, in the words a user needs: a full disk, a used-up quota, the size
// limit of the shell, a folder that is not writable, a read-only disk; strerror otherwise.
std::string WriteErrorText(int error);

}  // namespace data
