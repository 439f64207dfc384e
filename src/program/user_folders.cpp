/*
 * Finds the user's folders from the environment, answering an empty path rather than an error when
 * a variable is of no use.
 */
#include "program/user_folders.h"

#include <cstdlib>

#include "program/program_name.h"

namespace program {
namespace {

namespace fs = std::filesystem;

// The program's folders are named as the program is.
constexpr const char* kProgramFolder = kProgramName;

}  // namespace

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && fs::path(home).is_absolute() ? fs::path(home) : fs::path();
}

fs::path CacheFolder() {
  const char* cache_home = std::getenv("XDG_CACHE_HOME");
  // A relative value counts as unset: XDG_CACHE_HOME=cache falls through to .cache under HOME.
  if (cache_home != nullptr && fs::path(cache_home).is_absolute()) {
    return fs::path(cache_home) / kProgramFolder;
  }
  const fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / ".cache" / kProgramFolder;
}

}  // namespace program
