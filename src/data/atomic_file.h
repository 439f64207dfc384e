#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace data {

// Writes `content` to `path` so that a reader sees either the old file or the whole new one: a
// temporary file beside it, flushed to disk, renamed over it, the folder flushed. The new file
// gets the usual permissions for the user's umask. On failure the temporary file is removed,
// the old file is as it was, and `error` says what failed and where.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error);

// Writes all of `content` to `fd`, writing again after a short write or an interruption. False
// with errno set when the system refuses.
bool WriteAll(int fd, std::string_view content);

// Flushes `folder`'s list of names to disk, so that a file just renamed into it survives a
// crash. False with errno set when the folder cannot be opened or flushed.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace data
