#pragma once

#include <filesystem>

namespace data {

// Renames without ever replacing an existing file; false with errno EEXIST when `to` is taken,
// or with the system's errno for any other failure. The desktop and the browser each have
// their own way of doing it, chosen by the build.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace data
