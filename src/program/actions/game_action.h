#pragma once

#include <string>

#include "data/game.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// The games the program keeps a history of: add one, list them, remove one (its store kept
// aside), or choose the one a window or page shows: the outcome's `store_file` is its store,
// read and sound. The games live beside the built-in game's store file.
struct GameRequest {
  static constexpr const char* kAction = "game";
  enum class Kind { kAdd, kList, kRemove, kChoose };
  Kind kind = Kind::kList;
  data::Game game;   // for kAdd
  std::string name;  // for kRemove and kChoose
};

Outcome RunGame(const GameRequest& request, const ActionStore& store);

}  // namespace program::actions
