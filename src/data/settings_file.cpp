#include "data/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>

#include "data/atomic_file.h"
#include "data/file_descriptor.h"
#include "data/grouped_number.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"
#include "data/user_file.h"

namespace data {
namespace {

constexpr char kSettingsFileName[] = "settings";
constexpr char kChanceBandsName[] = "chance_bands";

// The bytes of the file, at most kMaxSettingsBytes + 1 so that a larger one is seen as such
// without being read whole; nothing when it is no regular file or cannot be read. The open
// does not wait for a named pipe's writer.
std::optional<std::string> ReadSettingsBytes(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::string bytes(kMaxSettingsBytes + 1, '\0');
  std::size_t length = 0;
  while (length < bytes.size()) {
    const ssize_t count = ::read(fd.get(), bytes.data() + length, bytes.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    length += static_cast<std::size_t>(count);
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  const std::filesystem::path store = DefaultStorePath();
  // An empty store path is passed on, so that SaveSettings can refuse it rather than write to a
  // relative path.
  return store.empty() ? store : store.parent_path() / kSettingsFileName;
}

Settings LoadSettings(const std::filesystem::path& path, std::string* warning) {
  Settings settings;
  if (path.empty()) return settings;
  const std::optional<std::string> bytes = ReadSettingsBytes(path);
  if (!bytes) return settings;
  if (bytes->size() > kMaxSettingsBytes) {
    if (warning != nullptr) {
      *warning = "The settings file " + path.string() + " is larger than " +
                 GroupedNumber(static_cast<long long>(kMaxSettingsBytes)) +
                 " bytes, which no settings file is: it is passed over, the defaults hold, and "
                 "the next change of a setting replaces it.";
    }
    return settings;
  }
  std::istringstream in(*bytes);
  std::string line;
  while (std::getline(in, line)) {
    // A file edited on another system may end its lines in CRLF.
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string value = line.substr(equals + 1);
    if (line.substr(0, equals) == kChanceBandsName && (value == "on" || value == "off")) {
      settings.chance_bands = value == "on";
    }
  }
  return settings;
}

bool SaveSettings(const std::filesystem::path& path, const Settings& settings, std::string* error) {
  if (path.empty()) {
    if (error != nullptr) *error = "There is no folder to keep the settings in: set HOME.";
    return false;
  }
  if (!CreatePrivateFolders(FolderOf(path), error)) return false;
  std::ostringstream content;
  content << kChanceBandsName << "=" << (settings.chance_bands ? "on" : "off") << "\n";
  // A pipe or a device in its place would hold up the key that changed the setting until
  // someone read it: the settings, read at every start, must be a file.
  return WriteUserFile(path, content.str(), error, WriteMode::kReplace, Durability::kFlushedToDisk,
                       WriteRules{.in_place = false});
}

}  // namespace data
