#pragma once

#include <filesystem>
#include <string>

namespace data {

// What the program keeps of the user's choices from one start to the next.
struct Settings {
  bool chance_bands = false;  // the chance band drawn over the charts of counts

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file in the data folder, beside the default store; empty when there is no home.
std::filesystem::path DefaultSettingsPath();

// The settings in `path`, one "name=value" line each. A missing, unreadable or damaged file
// gives the defaults, line by line: a setting is a convenience, never a reason not to start.
Settings LoadSettings(const std::filesystem::path& path);

// Writes `settings` atomically, making the data folder when missing. False with a message that
// names the file when it cannot be written.
bool SaveSettings(const std::filesystem::path& path, const Settings& settings, std::string* error);

}  // namespace data
