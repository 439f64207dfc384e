/*
 * Keeps the settings as text lines beside the default store. Loading starts from the defaults and
 * changes a value only on a line it recognises. Saving writes the whole text anew from the struct,
 * so lines that loading skipped are gone after the next save.
 */
#include "data/settings_file.h"

#include <fstream>
#include <sstream>

#include "data/atomic_file.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"

namespace data {
namespace {

constexpr char kSettingsFileName[] = "settings";
constexpr char kChanceBandsName[] = "chance_bands";

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  const std::filesystem::path store = DefaultStorePath();
  // An empty store path is passed on, so that SaveSettings can refuse it rather than write to a
  // relative path.
  return store.empty() ? store : store.parent_path() / kSettingsFileName;
}

Settings LoadSettings(const std::filesystem::path& path) {
  Settings settings;
  std::error_code code;
  // With the error code a failed lookup does not throw; it counts as no regular file and gives the
  // defaults.
  if (path.empty() || !std::filesystem::is_regular_file(path, code)) return settings;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string value = line.substr(equals + 1);
    // The match is exact, so "on" followed by a space leaves the value alone. Of several valid
    // lines the last one wins.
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
  return WriteFileAtomically(path, content.str(), error);
}

}  // namespace data
