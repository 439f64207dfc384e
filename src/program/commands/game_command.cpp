/*
 * Declares the three subcommands of `game`, each of which puts its own closure in `chosen` and
 * sends a GameRequest that differs in its kind. Only the weekdays of `add` are parsed here, before
 * the action runs.
 */
#include "program/commands/game_command.h"

#include <memory>
#include <string>

#include "program/actions/game_action.h"

namespace program {
namespace {

struct GameOptions {
  std::string name;
  // The zeros of pool and drawn are mere placeholders, as both options are required; those of
  // bonus and bonus_pool do reach the request when the options are left out.
  int pool = 0;
  int drawn = 0;
  int bonus = 0;
  int bonus_pool = 0;
  std::string days;
};

// The request of `game add`, or nothing when the weekdays are no weekdays; the game's own
// checks come with the action, which says what is wrong in the same words on every door.
int RunAdd(const GameOptions& options, const StoreCommandContext& context) {
  actions::GameRequest request;
  request.kind = actions::GameRequest::Kind::kAdd;
  // The order must follow the fields of the game's type. With --pool 49 --drawn 6 and no more, the
  // values are the name, 49, 6, 0, 0 and every day.
  request.game = {options.name,  options.pool,       options.drawn,
                  options.bonus, options.bonus_pool, data::kEveryDay};
  // An empty text skips the parse, so every day stays set. With "wed,sat" the parse writes the
  // days over it, and a failure returns before the request is run.
  if (!options.days.empty() && !data::ParseGameDays(options.days, &request.game.days)) {
    return Failed(context.err, "--days takes weekdays such as wed,sat, not " + options.days);
  }
  return RunOnCommandLine(request, context);
}

}  // namespace

void SetupGameOptions(CLI::App& command, StoreCommand& chosen) {
  // Exactly one subcommand must be given, so a bare `game` is a usage error and one run sets
  // `chosen` through one of them only.
  command.require_subcommand(1, 1);
  // Shared by `add` and `remove`, which both write the name; that cannot clash, since only one of
  // them is parsed in a run.
  auto options = std::make_shared<GameOptions>();
  CLI::App& add = *command.add_subcommand("add", "Add a game, with no draws yet");
  add.add_option("NAME", options->name, "The game's name, a plain word")->required();
  add.add_option("--pool", options->pool, "The highest number, 10 to 90")
      ->required()
      ->type_name("N");
  add.add_option("--drawn", options->drawn, "The numbers of a draw, 1 to 20, fewer than the pool")
      ->required()
      ->type_name("K");
  add.add_option("--bonus", options->bonus, "Bonus numbers a draw, 0 (the default) to 2")
      ->type_name("B");
  add.add_option("--bonus-pool", options->bonus_pool,
                 "The highest bonus number when they come from a pool of their own (up to 20); "
                 "by default from the game's pool")
      ->type_name("M");
  add.add_option("--days", options->days,
                 "The weekdays it is drawn, such as wed,sat; every day by default")
      ->type_name("DAYS");
  add.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) { return RunAdd(*options, context); };
  });
  CLI::App& list = *command.add_subcommand("list", "List the games and their draws");
  list.callback([&chosen] {
    chosen = [](const StoreCommandContext& context) {
      // A request left at its defaults is the one for the list, so there are no options to
      // capture.
      return RunOnCommandLine(actions::GameRequest{}, context);
    };
  });
  CLI::App& remove =
      *command.add_subcommand("remove", "Remove a game, keeping its store aside in its folder");
  remove.add_option("NAME", options->name, "The game's name")->required();
  remove.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      actions::GameRequest request;
      request.kind = actions::GameRequest::Kind::kRemove;
      request.name = options->name;
      return RunOnCommandLine(request, context);
    };
  });
}

}  // namespace program
