/*
 * Builds the subcommands by joining two tables: the actions, which give names, descriptions and
 * order, and `kOptions`, which gives the function that declares an action's options. The setup
 * function is handed `chosen`, where a parsed subcommand leaves its work; `store` and `game` are
 * shared by the subcommands, so it does not matter which one filled them.
 */
#include "program/commands/subcommands.h"

#include "program/commands/card_command.h"
#include "program/commands/check_command.h"
#include "program/commands/delete_command.h"
#include "program/commands/export_command.h"
#include "program/commands/game_command.h"
#include "program/commands/import_command.h"
#include "program/commands/option_checks.h"
#include "program/commands/report_command.h"
#include "program/commands/tickets_command.h"

namespace program {
namespace {

// How the command line reads each action's request: an action on this door is its file in this
// folder and its line here.
struct CommandLineOptions {
  std::string_view action;
  OptionsSetup setup;
};
// Searched by name, so the order here has no effect on the order of the subcommands.
constexpr CommandLineOptions kOptions[] = {
    {actions::ImportRequest::kAction, SetupImportOptions},
    {actions::UpdateRequest::kAction, SetupUpdateOptions},
    {actions::ExportRequest::kAction, SetupExportOptions},
    {actions::ChanceReportRequest::kAction, SetupReportOptions},
    {actions::CheckNumbersRequest::kAction, SetupCheckOptions},
    {actions::NumberCardRequest::kAction, SetupCardOptions},
    {actions::DeleteDrawRequest::kAction, SetupDeleteOptions},
    {actions::GameRequest::kAction, SetupGameOptions},
    {actions::TicketsRequest::kAction, SetupTicketsOptions},
};

}  // namespace

OptionsSetup OptionsOf(std::string_view action) {
  for (const CommandLineOptions& options : kOptions) {
    if (options.action == action) return options.setup;
  }
  return nullptr;
}

void AddStoreOption(CLI::App& command, std::optional<std::string>& store) {
  // The callback runs only when the option is given, so `store` stays empty otherwise. It is held
  // by reference and must outlive the parse.
  command
      .add_option_function<std::string>(
          "--store", [&store](const std::string& file) { store = file; },
          "The store file to work on, instead of the one in the data folder")
      ->check(NonEmptyName())
      ->type_name("FILE");
}

void AddGameOption(CLI::App& command, std::optional<std::string>& game) {
  command
      .add_option_function<std::string>(
          "--game", [&game](const std::string& name) { game = name; },
          "The game whose history to work on (game list names them); the built-in game by "
          "default")
      ->type_name("NAME");
}

void SetupSubcommands(CLI::App& app, std::optional<std::string>& store,
                      std::optional<std::string>& game, StoreCommand& chosen) {
  for (const actions::Action& action : actions::AllActions()) {
    const OptionsSetup setup = OptionsOf(action.name);
    // An action without a line in `kOptions` is passed over silently, even if it stands on the
    // command line.
    if (!action.StandsOn(actions::kCommandLine) || setup == nullptr) continue;
    CLI::App& command =
        *app.add_subcommand(std::string(action.name), std::string(action.labels.description));
    // The action's own options are declared before the shared ones, which is also their order in
    // the help.
    setup(command, chosen);
    AddStoreOption(command, store);
    // The games themselves live beside the built-in game's store, whichever game is chosen.
    if (action.name != actions::GameRequest::kAction) AddGameOption(command, game);
  }
}

}  // namespace program
