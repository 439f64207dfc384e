/*
 * Turns the command line into either options to run with or a text and an exit code.
 * ParseCommandLine has the CLI11 parser fill a ProgramOptions, then refuses a mix of desktop
 * option and command that the parser lets through. Each way out but the last goes through Printed,
 * UsageError or InputError, which leave `options` empty, so the caller can tell the two outcomes
 * apart by that field.
 */
#include "program/program_options.h"

#include <CLI/CLI.hpp>
#include <vector>

#include "program/actions/action_table.h"
#include "program/commands/option_checks.h"
#include "program/commands/subcommands.h"
#include "program/program_name.h"

namespace program {
namespace {

constexpr int kUsageExitCode = 2;

// Desktop options before a subcommand would be silently ignored; say so instead.
// A command with an option of the same name (report's --seed) takes it only after its name.
std::string DesktopOptionBefore(const CLI::App& app, const CLI::App& command) {
  // Counts on the top-level app, so the place on the line decides: `--seed 5 report` is found here
  // and answered with the right order, while in `report --seed 5` the option belongs to the
  // command and passes.
  for (const char* name : kDesktopOptionNames) {
    if (app.count(name) == 0) continue;
    if (command.get_option_no_throw(name) != nullptr) {
      return std::string(name) + " goes after the command's name: " + kProgramName + " " +
             command.get_name() + " " + name + " ...";
    }
    return std::string(name) + " is for the desktop program, not " + command.get_name();
  }
  return {};
}

// The exit code keeps its default 0: help and version are a success, though there is nothing to
// run.
ParsedCommandLine Printed(std::string output) {
  ParsedCommandLine parsed;
  parsed.output = std::move(output);
  return parsed;
}

ParsedCommandLine UsageError(const std::string& message, const CLI::App& app) {
  ParsedCommandLine parsed;
  parsed.exit_code = kUsageExitCode;
  parsed.error = std::string(kProgramName) + ": " + message + "\n\n" + app.help();
  return parsed;
}

// The subcommand given whose action refuses a bad option as a bad value; nullptr when none is.
const CLI::App* RefusingAsInput(const CLI::App& app) {
  for (const CLI::App* command : app.get_subcommands()) {
    const actions::Action* action = actions::FindAction(command->get_name());
    if (action != nullptr && action->options_refused_as_input) return command;
  }
  return nullptr;
}

// Ends with 1, as failed work does, not with the usage code 2, and points to the command's help in
// place of printing it whole.
ParsedCommandLine InputError(const std::string& message, const CLI::App& command) {
  ParsedCommandLine parsed;
  parsed.exit_code = 1;
  parsed.error = std::string(kProgramName) + ": " + message + "\nSee " + kProgramName + " " +
                 command.get_name() + " --help for what it takes.\n";
  return parsed;
}

}  // namespace

std::string VersionText() { return std::string(kProgramName) + " " + KELDO_VERSION; }

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ProgramOptions options;
  CLI::App app(
      VersionText() + ": looks at the history of a daily lottery of 20 numbers from 1 to 70.",
      kProgramName);
  app.set_version_flag("--version", VersionText(), "Print the program's name and version and exit");
  app.require_subcommand(0, 1);
  SetupDesktopOptions(app, options.desktop);
  AddStoreOption(app, options.store);
  AddGameOption(app, options.game);
  SetupSubcommands(app, options.store, options.game, options.command);

  try {
    // CLI11 throws for help and version too, with types derived from ParseError, so their handlers
    // must stand before the general one or both requests would end as usage errors.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Printed(app.help());
  } catch (const CLI::CallForVersion& version) {
    return Printed(std::string(version.what()) + "\n");
  } catch (const CLI::ParseError& error) {
    if (const CLI::App* command = RefusingAsInput(app)) {
      return InputError(UsageProblem(error), *command);
    }
    return UsageError(UsageProblem(error), app);
  }
  for (const CLI::App* command : app.get_subcommands()) {
    const std::string problem = DesktopOptionBefore(app, *command);
    if (!problem.empty()) return UsageError(problem, app);
  }
  ParsedCommandLine parsed;
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace program
