#include "exchange/import_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "data/calendar.h"
#include "data/time_stamp.h"
#include "data/user_file.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxBackupNames = 100;
constexpr const char* kInfix = ".before-import-";
// The stores an Undo replaced, kept aside under a name no Undo goes back to.
constexpr const char* kUndoneInfix = ".undone-";
constexpr int kKeptUndoneStores = 10;
// Beside a copy, under a name no list of copies takes in: what the change it was kept for did
// ("the import of results.csv").
constexpr const char* kNoteInfix = ".note";
// "YYYYMMDD-HHMMSS", as data::TimeStamp writes it.
constexpr std::size_t kStampLength = 15;
static_assert(kKeptImportBackups >= 2, "room for the new copy beside the one before it");

// A copy's stamp, counter (1 for none) and path: sorted, oldest first.
using Backup = std::tuple<std::string, int, fs::path>;

std::string BackupName(const fs::path& store, const char* infix, const std::string& stamp,
                       int attempt) {
  const std::string base = store.filename().string() + infix + stamp;
  return attempt == 1 ? base : base + "-" + std::to_string(attempt);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A backup's place in time: its stamp and its counter (1 for none); nothing for another name.
std::optional<std::pair<std::string, int>> BackupOrder(const std::string& name,
                                                       const std::string& prefix) {
  // The length test makes the fixed positions below valid: 8 digits, a dash at index 8, then 6
  // digits.
  if (!name.starts_with(prefix) || name.size() < prefix.size() + kStampLength) return std::nullopt;
  const std::string stamp = name.substr(prefix.size(), kStampLength);
  if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !AllDigits(stamp.substr(9))) {
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(name).substr(prefix.size() + kStampLength);
  if (rest.empty()) return std::make_pair(stamp, 1);
  int counter = 0;
  // AllDigits refuses an empty text, so a lone "-" is no counter; digits too large for an int fail
  // in from_chars.
  if (rest[0] != '-' || !AllDigits(rest.substr(1)) ||
      std::from_chars(rest.data() + 1, rest.data() + rest.size(), counter).ec != std::errc()) {
    return std::nullopt;
  }
  return std::make_pair(stamp, counter);
}

// The copies of `store` named with `infix`, oldest first: only regular files of this user.
std::vector<Backup> ListBackups(const fs::path& store, const char* infix = kInfix) {
  const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
  const std::string prefix = store.filename().string() + infix;
  std::vector<Backup> backups;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    const auto order = BackupOrder(entry.path().filename().string(), prefix);
    struct stat status {};
    if (!order || ::lstat(entry.path().c_str(), &status) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) continue;
    backups.emplace_back(order->first, order->second, entry.path());
  }
  std::sort(backups.begin(), backups.end());
  return backups;
}

int RemoveOldest(const std::vector<Backup>& backups, int keep) {
  keep = std::max(keep, 1);
  int removed = 0;
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < backups.size(); ++i) {
    const fs::path& path = std::get<2>(backups[i]);
    if (::unlink(path.c_str()) == 0) ++removed;
    ::unlink(NoteOfBackup(path).c_str());
  }
  return removed;
}

// Keeps `store` as it is now under a new name with `infix` that sorts after every such name
// there: a hard link, or a copy where links are not possible; with no store file, a file of no
// bytes, which stands for the built-in history.
std::optional<fs::path> KeepCopy(const fs::path& store, const char* infix, std::string* error) {
  // A clock set back (or the hour repeated when summer time ends) must not make the new copy
  // sort before an older one: it then takes the newest one's stamp with a higher counter.
  std::string stamp = data::TimeStamp();
  int first = 1;
  if (const std::vector<Backup> backups = ListBackups(store, infix);
      !backups.empty() && std::get<0>(backups.back()) >= stamp) {
    stamp = std::get<0>(backups.back());
    first = std::get<1>(backups.back()) + 1;
  }
  std::error_code code;
  const bool absent = !fs::exists(store, code) && !code;
  for (int attempt = first; attempt < first + kMaxBackupNames; ++attempt) {
    const fs::path path = store.parent_path() / BackupName(store, infix, stamp, attempt);
    if (!absent &&
        ::linkat(AT_FDCWD, store.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return path;
    }
    if (!absent && errno == EEXIST) continue;
    std::ifstream in(store, std::ios::binary);
    std::stringstream bytes;
    if (!absent) bytes << in.rdbuf();
    if (!absent && !in) {
      *error = "Could not keep a copy of " + store.string() + " as " + path.string() +
               ": it could not be read.";
      return std::nullopt;
    }
    if (data::WriteUserFile(path, bytes.str(), error, data::WriteMode::kCreateNew)) return path;
    if (errno == EEXIST) continue;
    return std::nullopt;
  }
  *error = "Could not keep a copy of " + store.string() + ": " + std::to_string(kMaxBackupNames) +
           " copies named " + BackupName(store, infix, stamp, first) + " and after already exist.";
  return std::nullopt;
}

}  // namespace

std::filesystem::path NoteOfBackup(const fs::path& backup) {
  std::string name = backup.filename().string();
  const std::size_t at = name.rfind(kInfix);
  if (at != std::string::npos) name.insert(at, kNoteInfix);
  return backup.parent_path() / name;
}

std::optional<KeptImportBackup> KeepImportBackup(const fs::path& store, std::string* error,
                                                 const std::string& what) {
  KeptImportBackup kept;
  kept.pruned = PruneImportBackups(store, kKeptImportBackups - 1);
  std::optional<fs::path> path = KeepCopy(store, kInfix, error);
  if (!path) return std::nullopt;
  kept.path = std::move(*path);
  if (!what.empty()) {
    // Without its note the copy is still good for an Undo, which then names it plainly.
    std::string ignored;
    data::WriteUserFile(NoteOfBackup(kept.path), what + "\n", &ignored);
  }
  return kept;
}

std::optional<fs::path> KeepUndoneStore(const fs::path& store, std::string* error) {
  RemoveOldest(ListBackups(store, kUndoneInfix), kKeptUndoneStores - 1);
  return KeepCopy(store, kUndoneInfix, error);
}

std::string BackupWhat(const fs::path& backup) {
  std::ifstream in(NoteOfBackup(backup));
  std::string what;
  if (!std::getline(in, what) || what.empty()) return "an earlier import";
  return what;
}

std::optional<int> BackupDay(const fs::path& backup) {
  const std::string name = backup.filename().string();
  const std::size_t at = name.rfind(kInfix);
  if (at == std::string::npos || name.size() < at + std::strlen(kInfix) + 8) return std::nullopt;
  const std::string digits = name.substr(at + std::strlen(kInfix), 8);
  if (!AllDigits(digits)) return std::nullopt;
  const int value = std::stoi(digits);
  return data::OffsetOfDate({value / 10000, value / 100 % 100, value % 100});
}

void DiscardImportBackup(const fs::path& backup) {
  ::unlink(backup.c_str());
  ::unlink(NoteOfBackup(backup).c_str());
}

int PruneImportBackups(const fs::path& store, int keep) {
  return RemoveOldest(ListBackups(store), keep);
}

std::optional<fs::path> NewestImportBackup(const fs::path& store) {
  const std::vector<Backup> backups = ListBackups(store);
  if (backups.empty()) return std::nullopt;
  return std::get<2>(backups.back());
}

}  // namespace exchange
