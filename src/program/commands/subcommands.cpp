#include "program/commands/subcommands.h"

#include "program/commands/card_command.h"
#include "program/commands/check_command.h"
#include "program/commands/delete_command.h"
#include "program/commands/export_command.h"
#include "program/commands/import_command.h"
#include "program/commands/option_checks.h"
#include "program/commands/report_command.h"

namespace program {
namespace {

// How the command line reads each action's request: an action on this door is its file in this
// folder and its line here.
struct CommandLineOptions {
  std::string_view action;
  OptionsSetup setup;
};
constexpr CommandLineOptions kOptions[] = {
    {actions::ImportRequest::kAction, SetupImportOptions},
    {actions::UpdateRequest::kAction, SetupUpdateOptions},
    {actions::ExportRequest::kAction, SetupExportOptions},
    {actions::ChanceReportRequest::kAction, SetupReportOptions},
    {actions::CheckNumbersRequest::kAction, SetupCheckOptions},
    {actions::NumberCardRequest::kAction, SetupCardOptions},
    {actions::DeleteDrawRequest::kAction, SetupDeleteOptions},
};

}  // namespace

OptionsSetup OptionsOf(std::string_view action) {
  for (const CommandLineOptions& options : kOptions) {
    if (options.action == action) return options.setup;
  }
  return nullptr;
}

void AddStoreOption(CLI::App& command, std::optional<std::string>& store) {
  command
      .add_option_function<std::string>(
          "--store", [&store](const std::string& file) { store = file; },
          "The store file to work on, instead of the one in the data folder")
      ->check(NonEmptyName())
      ->type_name("FILE");
}

void SetupSubcommands(CLI::App& app, std::optional<std::string>& store, StoreCommand& chosen) {
  for (const actions::Action& action : actions::AllActions()) {
    const OptionsSetup setup = OptionsOf(action.name);
    if (!action.StandsOn(actions::kCommandLine) || setup == nullptr) continue;
    CLI::App& command =
        *app.add_subcommand(std::string(action.name), std::string(action.labels.description));
    setup(command, chosen);
    AddStoreOption(command, store);
  }
}

}  // namespace program
