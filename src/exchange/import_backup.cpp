#include "exchange/import_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "data/time_stamp.h"
#include "data/user_file.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxBackupNames = 100;
constexpr const char* kInfix = ".before-import-";
// "YYYYMMDD-HHMMSS", as data::TimeStamp writes it.
constexpr std::size_t kStampLength = 15;
static_assert(kKeptImportBackups >= 2, "room for the new copy beside the one before it");

// A copy's stamp, counter (1 for none) and path: sorted, oldest first.
using Backup = std::tuple<std::string, int, fs::path>;

std::string BackupName(const fs::path& store, const std::string& stamp, int attempt) {
  const std::string base = store.filename().string() + kInfix + stamp;
  return attempt == 1 ? base : base + "-" + std::to_string(attempt);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A backup's place in time: its stamp and its counter (1 for none); nothing for another name.
std::optional<std::pair<std::string, int>> BackupOrder(const std::string& name,
                                                       const std::string& prefix) {
  if (!name.starts_with(prefix) || name.size() < prefix.size() + kStampLength) return std::nullopt;
  const std::string stamp = name.substr(prefix.size(), kStampLength);
  if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !AllDigits(stamp.substr(9))) {
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(name).substr(prefix.size() + kStampLength);
  if (rest.empty()) return std::make_pair(stamp, 1);
  int counter = 0;
  if (rest[0] != '-' || !AllDigits(rest.substr(1)) ||
      std::from_chars(rest.data() + 1, rest.data() + rest.size(), counter).ec != std::errc()) {
    return std::nullopt;
  }
  return std::make_pair(stamp, counter);
}

// The copies of `store` from before imports, oldest first: only regular files of this user.
std::vector<Backup> ListBackups(const fs::path& store) {
  const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
  const std::string prefix = store.filename().string() + kInfix;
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

}  // namespace

std::optional<KeptImportBackup> KeepImportBackup(const fs::path& store, std::string* error) {
  KeptImportBackup kept;
  kept.pruned = PruneImportBackups(store, kKeptImportBackups - 1);
  // A clock set back (or the hour repeated when summer time ends) must not make the new copy
  // sort before an older one: it then takes the newest one's stamp with a higher counter.
  std::string stamp = data::TimeStamp();
  int first = 1;
  if (const std::vector<Backup> backups = ListBackups(store);
      !backups.empty() && std::get<0>(backups.back()) >= stamp) {
    stamp = std::get<0>(backups.back());
    first = std::get<1>(backups.back()) + 1;
  }
  for (int attempt = first; attempt < first + kMaxBackupNames; ++attempt) {
    kept.path = store.parent_path() / BackupName(store, stamp, attempt);
    if (::linkat(AT_FDCWD, store.c_str(), AT_FDCWD, kept.path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return kept;
    }
    if (errno == EEXIST) continue;
    std::ifstream in(store, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
      *error = "Could not keep a copy of " + store.string() + " as " + kept.path.string() +
               ": it could not be read.";
      return std::nullopt;
    }
    if (data::WriteUserFile(kept.path, bytes.str(), error, data::WriteMode::kCreateNew)) {
      return kept;
    }
    if (errno == EEXIST) continue;
    return std::nullopt;
  }
  *error = "Could not keep a copy of " + store.string() + ": " + std::to_string(kMaxBackupNames) +
           " copies named " + BackupName(store, stamp, first) + " and after already exist.";
  return std::nullopt;
}

void DiscardImportBackup(const fs::path& backup) { ::unlink(backup.c_str()); }

int PruneImportBackups(const fs::path& store, int keep) {
  const std::vector<Backup> backups = ListBackups(store);
  keep = std::max(keep, 1);
  int removed = 0;
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < backups.size(); ++i) {
    if (::unlink(std::get<2>(backups[i]).c_str()) == 0) ++removed;
  }
  return removed;
}

std::optional<fs::path> NewestImportBackup(const fs::path& store) {
  const std::vector<Backup> backups = ListBackups(store);
  if (backups.empty()) return std::nullopt;
  return std::get<2>(backups.back());
}

}  // namespace exchange
