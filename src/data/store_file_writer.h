#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/atomic_file.h"
#include "data/draw_store.h"

namespace data {

// Creates `folder` and any missing folders above it, private to the user (mode 0700) as the XDG
// rules ask. False with a message when a folder cannot be made or a file stands in the way.
bool CreatePrivateFolders(const std::filesystem::path& folder, std::string* error);

// Where a save of `path` writes: the file a symbolic link there finally leads to (which need not
// exist yet), else `path` itself. False with a message when the links loop, cannot be read, or
// are refused by the rule of write_target.h (a link someone else put in a shared folder).
bool ResolveStoreTarget(const std::filesystem::path& path, std::filesystem::path* target,
                        std::string* error);

// The bytes a save writes for `store`: its image with the check value (store_check_value.h).
std::vector<std::uint8_t> StoreFileBytes(const DrawStore& store);

// Writes the whole store atomically by the rule of write_target.h (WriteFileAtomically into the
// target's folder, the link's target when `path` is a symbolic link, so the link stays), with
// the old file's permissions. Only a regular file is ever written: a read-only file, a named
// pipe or a device at the path is refused and left as it is. Creates the store's folder when
// missing. On failure nothing is left half-written, the temporary file is removed, and `error`
// says what failed and where. A failure while flushing
// the folder comes after the rename: the new file is then in place (`*in_place`, when given,
// says so) but may not survive a crash. A store with no draws is refused, since it could not be
// loaded back.
//
// This is the writing step only: a read-modify-write must go through UpdateStoreFile, which
// holds the store's lock so that no other copy's draws are written over.
bool SaveStoreFile(const std::filesystem::path& path, const DrawStore& store, std::string* error,
                   const SaveFaults& faults = {}, bool* in_place = nullptr);

// Removes the temporary files an interrupted save of `path` left in the target's folder: only
// regular files of our own name pattern owned by this user, nothing else. Call it holding the
// store's lock, when no save of ours can be running. Returns how many were removed.
int RemoveSaveLeftovers(const std::filesystem::path& path);

}  // namespace data
