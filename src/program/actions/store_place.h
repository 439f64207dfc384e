#pragma once

#include <filesystem>
#include <optional>

#include "data/draw_store.h"

namespace program::actions {

// Where an action finds the draws and writes them: the store file, and the draws a running
// window or page already holds from it.
struct StorePlace {
  // None when the run keeps its draws in memory only.
  std::optional<std::filesystem::path> file;
  // Named by the user (--store): it must exist, since the built-in history in its place would
  // answer another question than the one asked.
  bool named = false;
  // The draws in use, read from `file` at start; when none, an action reads the file.
  const data::DrawStore* in_memory = nullptr;
};

// What an action works on, once the shared prologue has run: the place, and the draws when the
// action needs them.
struct ActionStore {
  const StorePlace& place;
  const data::DrawStore* draws = nullptr;  // set when the action's row needs the store
};

}  // namespace program::actions
