#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace exchange {

// Writes `content` to `path` so that a reader sees either the old file or the whole new one: a
// temporary file beside it, flushed to disk, renamed over it, the folder flushed. The new file
// gets the usual permissions for the user's umask. On failure the temporary file is removed,
// the old file is as it was, and `error` says what failed and where.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error);

}  // namespace exchange
