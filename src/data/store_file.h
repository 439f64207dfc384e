#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_store.h"

namespace data {

// The saved store in the user's data directory: $XDG_DATA_HOME/keldo-analyzer/draws.img, or
// ~/.local/share/keldo-analyzer/draws.img. An XDG_DATA_HOME that is empty or not absolute is
// ignored. Empty when neither it nor a home directory is known.
std::filesystem::path DefaultStorePath();

// What a copy last saw of the store file: no file, or its exact bytes. Two versions are equal
// only when the content is, so any save in between shows, even one that kept the size (a
// correction) and happened to get the old inode number and time stamp back.
class StoreFileVersion {
 public:
  static StoreFileVersion Absent() { return StoreFileVersion(); }
  static StoreFileVersion Of(std::vector<std::uint8_t> bytes) {
    StoreFileVersion version;
    version.bytes_ = std::move(bytes);
    return version;
  }
  bool present() const { return bytes_.has_value(); }
  friend bool operator==(const StoreFileVersion&, const StoreFileVersion&) = default;

 private:
  std::optional<std::vector<std::uint8_t>> bytes_;
};

struct LoadOutcome {
  // kUnreadable: the file is there but could not be read just now (permissions, an I/O error,
  // too many open files, no memory), or something other than a file stands at the path. Only
  // kDamaged, content that fails the checks, is damage.
  enum class Kind { kLoaded, kAbsent, kDamaged, kUnreadable };
  Kind kind = Kind::kAbsent;
  std::optional<DrawStore> store;  // set when loaded
  // For kLoaded the bytes read; otherwise Absent (a damaged or unreadable file is no history
  // that anyone read).
  StoreFileVersion version;
  // For kDamaged and kUnreadable: names the file and the problem. For kAbsent, set only when a
  // file stands where a folder of the path belongs, so that nothing could be saved.
  std::string message;
  // For kDamaged: the file is laid out as the store of a game other than the built-in one, whose
  // history cannot go on from the built-in history.
  bool other_game = false;
};

// Makes opening or reading the store fail with the given errno values, for tests of passing
// system errors (the tests run as root, whom permissions do not stop).
struct ReadFaults {
  int open_error = 0;
  int read_error = 0;
};

// Absent when nothing is at `path` (or a link there leads nowhere). Anything but a regular file
// (a folder, a named pipe, a device, a socket, or a link to one) is refused as unreadable
// without being opened for reading, so that it can never block.
LoadOutcome LoadStoreFile(const std::filesystem::path& path, const ReadFaults& faults = {});

// Moves a damaged file aside, to "<name>.damaged-YYYYMMDD-HHMMSS" beside it (local time, with
// "-2", "-3", ... added when that name is taken), so that saving never overwrites it. Never
// deletes or replaces a file. Returns the new path, or nothing with a message in `error`.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& path,
                                                      std::string* error);

}  // namespace data
