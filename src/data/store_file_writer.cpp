/*
 * Turns a store into bytes and puts them where its path leads, making the store's own folders on
 * the way. A save checks its input first, then makes folders, then finds the write target, and
 * only then builds the image and hands it to the atomic writer. Failures come back as false with a
 * sentence for the user.
 */
#include "data/store_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/atomic_file.h"
#include "data/file_descriptor.h"
#include "data/store_check_value.h"
#include "data/write_target.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// A new store is the user's alone, as its folder is.
constexpr mode_t kNewStoreMode = 0600;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

bool CreatePrivateFolders(const fs::path& folder, std::string* error) {
  std::error_code code;
  std::vector<fs::path> missing;
  fs::path p = folder;
  // Walks up to the nearest thing that exists, noting what is missing: with only `a` present,
  // `a/b/c` gives a/b/c, then a/b. The root is its own parent, so the break ends the walk there; a
  // relative path ends at the empty path.
  for (; !p.empty() && !fs::exists(p, code); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // A file where a folder belongs is the user's to move: say so rather than how mkdir failed.
  if (!p.empty() && fs::exists(p, code) && !fs::is_directory(p, code)) {
    return Fail(error, "Could not make the folder " + folder.string() +
                           " for the draws: " + p.string() + " is a file, not a folder.");
  }
  // Reversed, so that each parent is made before its child. EEXIST is let through because another
  // process may have just made the folder; the check after the loop catches anything else that
  // took the name.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      return Fail(error, "Could not make the folder " + it->string() +
                             " for the draws: " + ErrnoText() + ".");
    }
  }
  if (!fs::is_directory(folder, code)) {
    return Fail(error, "Could not make the folder " + folder.string() +
                           " for the draws: something other than a folder stands there.");
  }
  return true;
}

bool ResolveStoreTarget(const fs::path& path, fs::path* target, std::string* error) {
  std::string problem;
  const std::optional<fs::path> found = FollowLinksSafely(path, &problem);
  if (!found)
    return Fail(error, "Could not follow the link " + path.string() + ": " + problem + ".");
  *target = *found;
  return true;
}

std::vector<std::uint8_t> StoreFileBytes(const DrawStore& store) {
  std::vector<std::uint8_t> image = store.ToImage();
  // Stamped last, over the finished image. UpdateStoreFile calls this function again for its
  // version, so equal stores must give equal bytes.
  StampCheckValue(image);
  return image;
}

bool SaveStoreFile(const fs::path& path, const DrawStore& store, std::string* error,
                   const SaveFaults& faults, bool* in_place) {
  // Cleared first, so that an early refusal reports that nothing new is at the path.
  if (in_place != nullptr) *in_place = false;
  if (path.empty()) {
    return Fail(error, "There is no folder to save the draws in: set HOME or XDG_DATA_HOME.");
  }
  // Another game's store names its game, so it is kept before its first draw too.
  if (store.total_draws() == 0 && store.game().IsBuiltIn()) {
    return Fail(error, "There are no draws to save.");
  }
  // Only the store's own folder is made: a link's target folder is the user's to provide.
  if (!CreatePrivateFolders(FolderOf(path), error)) return false;
  if (faults.stop_after == SaveStep::kCreateDirectory) {
    return Fail(error, "The save of " + path.string() +
                           " stopped after creating the folder (an injected fault).");
  }
  const std::optional<WriteTarget> target =
      FindWriteTarget(path, WriteRules{.in_place = false}, error);
  if (!target) return false;
  const std::vector<std::uint8_t> image = StoreFileBytes(store);
  return WriteFileAtomically(
      target->file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
      error, AtomicWriteOptions{.mode = target->mode.value_or(kNewStoreMode), .faults = faults},
      in_place);
}

int RemoveSaveLeftovers(const fs::path& path) {
  fs::path target;
  // The temporary files lie beside the link's target, not beside the link; a link that cannot be
  // followed counts as none removed.
  if (!ResolveStoreTarget(path, &target, nullptr)) return 0;
  return RemoveWriteLeftovers(target);
}

}  // namespace data
