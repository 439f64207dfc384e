#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/atomic_file.h"
#include "data/write_target.h"

namespace data {

// How a write treats a name that is already taken.
enum class WriteMode {
  // What stands at the path is written as the rule of write_target.h says (export, report, a
  // script's pictures and calls).
  kReplace,
  // Only a new name is written: a taken one (even by a link leading nowhere) fails with errno
  // EEXIST and is left alone, so that a caller picking a free name tries the next (backups,
  // PrintScreen's pictures).
  kCreateNew,
};

// Writes `content` to `path` for the user, by the one rule of write_target.h: a regular file
// atomically, a link's target keeping the link, a named pipe or a device in place, nothing else.
// Leftover temporary files of earlier writes of the same file that were cut short are removed
// first. False with a message in `error` that names the file (never a temporary file) and says
// in plain words what is wrong; nothing that stood at the path is ever removed. A file written
// atomically is flushed to disk unless `durability` leaves that to the system.
// `rules` narrow the rule where a caller needs a regular file (the settings).
bool WriteUserFile(const std::filesystem::path& path, std::string_view content, std::string* error,
                   WriteMode mode = WriteMode::kReplace,
                   Durability durability = Durability::kFlushedToDisk,
                   const WriteRules& rules = {});

}  // namespace data
