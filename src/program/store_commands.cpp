/*
 * Settles which store file a subcommand works on, then runs the command on it and returns its exit
 * code. An unknown data folder or game ends the run before the command is called.
 */
#include "program/store_commands.h"

#include <filesystem>

#include "data/game_stores.h"
#include "data/store_file.h"

namespace program {

int RunStoreCommand(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path store_path =
      options.store ? std::filesystem::path(*options.store) : data::DefaultStorePath();
  if (store_path.empty()) {
    return Failed(err, "there is no data folder: set HOME or XDG_DATA_HOME, or give --store FILE");
  }
  if (options.game) {
    std::string problem;
    const std::optional<std::filesystem::path> game_store =
        data::StoreOfGame(store_path, *options.game, &problem);
    if (!game_store) return Failed(err, problem);
    // Another game's store counts as named even without --store, since its path then differs from
    // the default one; the built-in game's counts only when --store was given.
    return options.command(
        StoreCommandContext{.store_path = *game_store,
                            .store_named = *game_store != store_path || options.store.has_value(),
                            .out = out,
                            .err = err});
  }
  return options.command(StoreCommandContext{
      .store_path = store_path, .store_named = options.store.has_value(), .out = out, .err = err});
}

}  // namespace program
