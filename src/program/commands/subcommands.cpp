#include "program/commands/subcommands.h"

#include "program/commands/check_command.h"
#include "program/commands/export_command.h"
#include "program/commands/import_command.h"
#include "program/commands/option_checks.h"
#include "program/commands/report_command.h"

namespace program {
namespace {

// Every subcommand, in the order the usage lists them: a new one is its file in this folder and
// its line here.
constexpr SubcommandSetup kSubcommands[] = {
    SetupImportCommand,
    SetupExportCommand,
    SetupReportCommand,
    SetupCheckCommand,
};

}  // namespace

void AddStoreOption(CLI::App& command, std::optional<std::string>& store) {
  command
      .add_option_function<std::string>(
          "--store", [&store](const std::string& file) { store = file; },
          "The store file to work on, instead of the one in the data folder")
      ->check(NonEmptyName())
      ->type_name("FILE");
}

void SetupSubcommands(CLI::App& app, std::optional<std::string>& store, StoreCommand& chosen) {
  for (SubcommandSetup setup : kSubcommands) AddStoreOption(setup(app, chosen), store);
}

}  // namespace program
