#pragma once

#include <cstddef>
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

// No settings file is larger: one above it is not read.
constexpr std::size_t kMaxSettingsBytes = 4096;

// The settings in `path`, one "name=value" line each (LF or CRLF). A missing, unreadable or
// damaged file, or anything but a regular file, gives the defaults, line by line: a setting is
// a convenience, never a reason not to start. A file above kMaxSettingsBytes is passed over
// whole, with a line for the user in `warning`.
Settings LoadSettings(const std::filesystem::path& path, std::string* warning = nullptr);

// Writes `settings` by the one rule of write_target.h (a link's target, the link kept; leftover
// temporary files removed), making the data folder when missing. Only a regular file is
// written: a read-only file, a named pipe or a device is refused and left as it is. False with
// a message that names the file when it cannot be written.
bool SaveSettings(const std::filesystem::path& path, const Settings& settings, std::string* error);

}  // namespace data
