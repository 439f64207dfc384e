#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"

namespace data {

// Each game other than the built-in one keeps its history in a store of its own, in the folder
// "games" beside the built-in game's store: games/NAME.store, a name an older copy of the
// program never opens. The built-in game's store, draws.img, stays as it is.

// The store of the game `name` beside the built-in game's store `store_path`.
std::filesystem::path GameStorePath(const std::filesystem::path& store_path, std::string_view name);

// One game found in the games folder: its game and draws, or what keeps its store from being
// read.
struct GameEntry {
  Game game;
  int draws = 0;
  int first_day = 0;
  int last_day = -1;
  std::filesystem::path path;
  std::string problem;  // empty when the store was read
};

// The games of the folder beside `store_path`, by name; none when there is no such folder.
std::vector<GameEntry> ListGames(const std::filesystem::path& store_path);

// Makes the store of a new game, with no draws yet. False, with the reason in `error`, when the
// game cannot be played, its name is taken (the built-in game's too) or the store cannot be
// written; nothing is changed then.
bool AddGame(const std::filesystem::path& store_path, const Game& game, std::string* error);

// Moves the store of the game `name` aside, to "NAME.store.removed-YYYYMMDD-HHMMSS" beside it,
// so that its draws are kept: the new path, or nothing with the reason in `error`.
std::optional<std::filesystem::path> RemoveGame(const std::filesystem::path& store_path,
                                                std::string_view name, std::string* error);

// The game's store, for a command naming the game `name`: the built-in game's `store_path` for
// its own name, else the game's store, which must exist. Nothing, with the reason in `error`
// ("there is no game lotto: game list names the games"), when it does not.
std::optional<std::filesystem::path> StoreOfGame(const std::filesystem::path& store_path,
                                                 std::string_view name, std::string* error);

}  // namespace data
