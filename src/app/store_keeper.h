#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw_store.h"

namespace app {

// Where the draws live between runs: the saved store file when there is a sound one, else the
// shipped history. A damaged file is kept aside, never overwritten, before anything is saved.
class StoreKeeper {
 public:
  // With no path the store is never written (scripts that must not touch a user's draws).
  explicit StoreKeeper(std::optional<std::filesystem::path> path);

  // The store to start with. When the saved file is damaged, `warning` gets a message that
  // names the file and the problem, and the shipped history is used.
  data::DrawStore LoadAtStart(std::string* warning);

  // Writes the whole store. On failure the file on disk is as it was and `error` says what
  // failed and where.
  bool Save(const data::DrawStore& store, std::string* error);

  // Whether the file on disk now holds exactly this store (after a save that failed late).
  bool FileHolds(const data::DrawStore& store) const;

  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<std::filesystem::path> path_;
  bool damaged_file_in_place_ = false;
};

}  // namespace app
