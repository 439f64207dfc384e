#include "data/store_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/file_descriptor.h"
#include "data/game_store_layout.h"
#include "data/grouped_number.h"
#include "data/rename_no_replace.h"
#include "data/store_check_value.h"
#include "data/store_file_writer.h"
#include "data/time_stamp.h"
#include "data/write_target.h"

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "keldo-analyzer";
constexpr const char* kStoreFileName = "draws.img";
// Bounds the counter added to a taken name, so that a folder full of copies ends with a message.
constexpr int kMaxAsideAttempts = 1000;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string ErrnoText(int error = errno) { return std::strerror(error); }

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return {};
}

LoadOutcome Outcome(LoadOutcome::Kind kind, std::string message) {
  LoadOutcome outcome;
  outcome.kind = kind;
  outcome.message = std::move(message);
  return outcome;
}

LoadOutcome Unreadable(const fs::path& path, const std::string& reason) {
  return Outcome(LoadOutcome::Kind::kUnreadable,
                 "The saved draws in " + path.string() + " cannot be read: " + reason + ".");
}

LoadOutcome Damaged(const fs::path& path, const std::string& problem) {
  return Outcome(LoadOutcome::Kind::kDamaged,
                 "The saved draws in " + path.string() + " are damaged: " + problem + ".");
}

// The first folder of the path that is a file, when one is: nothing can be saved below it.
std::optional<fs::path> FileInPlaceOfFolder(const fs::path& path) {
  std::optional<fs::path> found;
  for (fs::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) found = folder;
    if (folder == folder.parent_path()) break;
  }
  return found;
}

// Reads the whole file, refusing one larger than any store so that a stray huge file cannot
// exhaust memory. Returns nothing with the reason in `problem`, and `too_large` set when the
// size (content, so damage) was the reason.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(int fd, int injected_error,
                                                       std::string* problem, bool* too_large) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  for (;;) {
    ssize_t count = injected_error != 0 ? -1 : ::read(fd, buffer, sizeof buffer);
    if (injected_error != 0) errno = injected_error;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      *problem = ErrnoText();
      return std::nullopt;
    }
    if (count == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(count) > DrawStore::kMaxImageBytes) {
      *problem = "it is larger than any store of draws (at most " +
                 GroupedNumber(static_cast<long long>(DrawStore::kMaxImageBytes)) + " bytes)";
      *too_large = true;
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
}

}  // namespace

fs::path DefaultStorePath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / kProgramFolder / kStoreFileName;
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return fs::path(home) / ".local" / "share" / kProgramFolder / kStoreFileName;
}

LoadOutcome LoadStoreFile(const fs::path& path, const ReadFaults& faults) {
  // The type is checked before the file is opened, and opening never waits, so that a named
  // pipe or a device at the path can neither block start-up nor be read from.
  struct stat status {};
  std::string problem;
  // A link someone else put in a shared folder is not followed, not even for reading.
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
      !FollowLinksSafely(path, &problem)) {
    return Unreadable(path, problem);
  }
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return {};
    if (errno == ENOTDIR) {
      if (const std::optional<fs::path> file = FileInPlaceOfFolder(path)) {
        return Outcome(LoadOutcome::Kind::kAbsent,
                       "No draws can be saved: " + file->string() +
                           " is a file, not the folder the draws go in. Move or rename it to "
                           "save draws.");
      }
    }
    return Unreadable(path, ErrnoText());
  }
  if (!S_ISREG(status.st_mode)) {
    struct stat link {};
    const bool linked = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return Unreadable(path, std::string(linked ? "it is a link to " : "it is ") +
                                KindOfFile(status.st_mode) + ", not a file of draws");
  }
  FileDescriptor fd(faults.open_error != 0
                        ? -1
                        : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (faults.open_error != 0) errno = faults.open_error;
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    return Unreadable(path, ErrnoText());
  }
  // Something else may have been put at the path between the look and the open.
  if (::fstat(fd.get(), &status) != 0) return Unreadable(path, ErrnoText());
  if (!S_ISREG(status.st_mode)) {
    return Unreadable(path, "it is " + KindOfFile(status.st_mode) + ", not a file of draws");
  }
  bool too_large = false;
  std::optional<std::vector<std::uint8_t>> image =
      ReadSmallFile(fd.get(), faults.read_error, &problem, &too_large);
  if (!image) return too_large ? Damaged(path, problem) : Unreadable(path, problem);
  // The draws are checked first: what is wrong with them says more than a check value can.
  std::vector<std::uint8_t> content = *image;
  ClearCheckValue(content);
  std::optional<DrawStore> store = DrawStore::FromImage(content, &problem);
  if (!store || !(problem = CheckValueProblem(*image)).empty()) {
    LoadOutcome damaged = Damaged(path, problem);
    damaged.other_game = HasGameHeader(content);
    return damaged;
  }
  LoadOutcome outcome;
  outcome.kind = LoadOutcome::Kind::kLoaded;
  outcome.store = std::move(store);
  outcome.version = StoreFileVersion::Of(*std::move(image));
  return outcome;
}

std::optional<fs::path> MoveAsideDamaged(const fs::path& path, std::string* error) {
  // Through a link the damaged file is its target: that one is kept aside, the link stays.
  fs::path target;
  if (!ResolveStoreTarget(path, &target, error)) return std::nullopt;
  const std::string base = target.filename().string() + ".damaged-" + TimeStamp();
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    const fs::path aside = target.parent_path() / name;
    if (RenameNoReplace(target, aside)) return aside;
    if (errno != EEXIST) {
      Fail(error, "Could not move " + target.string() + " aside to " + aside.string() + ": " +
                      ErrnoText() + ".");
      return std::nullopt;
    }
  }
  Fail(error, "Could not move " + target.string() + " aside: " + std::to_string(kMaxAsideAttempts) +
                  " damaged copies named " + base + " already exist.");
  return std::nullopt;
}

}  // namespace data
