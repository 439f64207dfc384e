#pragma once

#include <filesystem>

namespace program {

// The program's folder in the user's cache: $XDG_CACHE_HOME/keldo-analyzer, else
// ~/.cache/keldo-analyzer; empty when neither can be found. It may not exist yet.
std::filesystem::path CacheFolder();

// The user's home folder; empty when HOME is not an absolute path.
std::filesystem::path HomeFolder();

}  // namespace program
