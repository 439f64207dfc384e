/*
 * Keeps games other than the built-in one as store files in a folder beside the built-in store,
 * and lists, adds, sets aside and finds them. GameStorePath gives adding, removing and finding the
 * same path for a name, and the name is checked before that path is used. No list of games is kept
 * elsewhere: a game exists while its file does. Failures come back as false or nothing, with the
 * reason in `error`.
 */
#include "data/game_stores.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "data/draw_store.h"
#include "data/rename_no_replace.h"
#include "data/store_file.h"
#include "data/store_file_update.h"
#include "data/time_stamp.h"
#include "data/today.h"

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGamesFolder = "games";
constexpr std::string_view kStoreSuffix = ".store";
constexpr int kMaxAsideAttempts = 100;

// Returns false so that a caller can report and return in one statement; a null `error` drops the
// message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string NoGame(std::string_view name) {
  return "there is no game " + std::string(name) + ": game list names the games, game add adds one";
}

}  // namespace

fs::path GameStorePath(const fs::path& store_path, std::string_view name) {
  return store_path.parent_path() / kGamesFolder / (std::string(name) + std::string(kStoreSuffix));
}

// A missing folder sets `code` and gives an empty range, so the result is an empty list.
std::vector<GameEntry> ListGames(const fs::path& store_path) {
  std::vector<GameEntry> games;
  std::error_code code;
  const fs::path folder = store_path.parent_path() / kGamesFolder;
  for (const fs::directory_entry& file : fs::directory_iterator(folder, code)) {
    const std::string name = file.path().filename().string();
    // The suffix must end the name, so a removed copy such as lotto.store.removed-... is not
    // listed; a file named just ".store" has no game name and is skipped too.
    if (name.size() <= kStoreSuffix.size() || !name.ends_with(kStoreSuffix)) continue;
    if (!GameNameProblem(name.substr(0, name.size() - kStoreSuffix.size())).empty()) continue;
    GameEntry entry;
    entry.path = file.path();
    // Stands in case the load fails, so that an unreadable store is still listed under its file's
    // name.
    entry.game.name = name.substr(0, name.size() - kStoreSuffix.size());
    const LoadOutcome loaded = LoadStoreFile(file.path());
    if (loaded.store) {
      entry.game = loaded.store->game();
      entry.draws = loaded.store->total_draws();
      entry.first_day = loaded.store->first_day();
      entry.last_day = loaded.store->last_day();
    } else {
      // A file that vanishes after the folder was read loads as absent with no message, hence the
      // fallback text.
      entry.problem = loaded.message.empty() ? "it cannot be read" : loaded.message;
    }
    games.push_back(std::move(entry));
  }
  std::sort(games.begin(), games.end(),
            [](const GameEntry& a, const GameEntry& b) { return a.game.name < b.game.name; });
  return games;
}

bool AddGame(const fs::path& store_path, const Game& game, std::string* error) {
  if (std::string why = GameNameProblem(game.name); !why.empty()) return Fail(error, why);
  if (game.name == BuiltInGame().name) {
    return Fail(error, "the game name " + game.name + " is the built-in game's");
  }
  if (std::string why = GameProblem(game); !why.empty()) return Fail(error, why);
  const fs::path path = GameStorePath(store_path, game.name);
  // Whether the name is taken is judged on the state the update passes in, not by an earlier look
  // at the path.
  const StoreFileUpdate update = UpdateStoreFile(path, [&](const StoreOnDisk& now) {
    if (now.version.present())
      return StoreChange::Refuse("there is a game " + game.name + " already");
    return StoreChange::Write(DrawStore::Empty(game, TodayOffset()));
  });
  if (update.result == StoreFileUpdate::Result::kWritten) return true;
  return Fail(error, update.message.empty() ? "the game was not added" : update.message);
}

std::optional<fs::path> RemoveGame(const fs::path& store_path, std::string_view name,
                                   std::string* error) {
  if (std::string why = GameNameProblem(name); !why.empty()) {
    Fail(error, why);
    return std::nullopt;
  }
  const fs::path path = GameStorePath(store_path, name);
  std::error_code code;
  if (!fs::is_regular_file(path, code)) {
    Fail(error, name == BuiltInGame().name ? "the built-in game cannot be removed" : NoGame(name));
    return std::nullopt;
  }
  const std::string base = path.filename().string() + ".removed-" + TimeStamp();
  // Only a taken name leads to another try: the stamped name first, then the same with -2, -3 and
  // so on up to -100. Any other error ends the loop at once.
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    const fs::path aside =
        path.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (RenameNoReplace(path, aside)) return aside;
    if (errno != EEXIST) {
      Fail(error, "could not move " + path.string() + " aside: " + std::strerror(errno));
      return std::nullopt;
    }
  }
  Fail(error, "could not move " + path.string() + " aside: too many removed copies");
  return std::nullopt;
}

std::optional<fs::path> StoreOfGame(const fs::path& store_path, std::string_view name,
                                    std::string* error) {
  // Comes first because the built-in store lies outside the games folder; its path is returned
  // without checking that the file exists.
  if (name == BuiltInGame().name) return store_path;
  if (std::string why = GameNameProblem(name); !why.empty()) {
    Fail(error, why);
    return std::nullopt;
  }
  const fs::path path = GameStorePath(store_path, name);
  std::error_code code;
  if (!fs::exists(path, code)) {
    Fail(error, NoGame(name));
    return std::nullopt;
  }
  return path;
}

}  // namespace data
