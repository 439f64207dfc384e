#include "program/program.h"

#include <fstream>
#include <iostream>

#include "app/application.h"
#include "app/main_window.h"
#include "data/store_file.h"
#include "platform/host/instance_lock.h"
#include "platform/host/script_host.h"
#include "platform/host/sdl_host.h"
#include "platform/ui/desktop.h"
#include "program/program_options.h"
#include "program/started_program.h"
#include "program/store_commands.h"

namespace program {
namespace {

constexpr char kAppName[] = "keldo-analyzer";

int RunScript(platform::Desktop& desktop, app::Application& application, const std::string& file) {
  platform::ScriptHost host(
      desktop, [&application] { return application.StateJsonFields(); }, std::cout, std::cerr);
  if (file == "-") return host.Run(std::cin, "standard input");
  std::ifstream script(file);
  if (!script) {
    std::cerr << kAppName << ": cannot read the script " << file << "\n";
    return 2;
  }
  return host.Run(script, file);
}

// The desktop program may run once per user; a second start ends at once and says why. The
// lock lives in the user's data folder whichever store is used, so that every start of the
// user's looks in the same place. Sets `exit_code` when the program must end at once.
std::optional<platform::InstanceLock> AcquireInstance(std::optional<int>* exit_code) {
  platform::InstanceLock::Outcome outcome;
  std::string error;
  std::optional<platform::InstanceLock> lock = platform::InstanceLock::Acquire(
      data::DefaultStorePath().parent_path(), "instance", &outcome, &error);
  if (outcome == platform::InstanceLock::Outcome::kAlreadyRunning) {
    std::cerr << kAppName << " is already running; this start ends.\n";
    *exit_code = 0;
  } else if (outcome == platform::InstanceLock::Outcome::kError) {
    std::cerr << kAppName << ": " << error << "\n";
    *exit_code = 1;
  } else if (!platform::SdlHost::DisplayAvailable()) {
    std::cerr << kAppName
              << ": no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                 "To run without a display, give a script: keldo-analyzer --script FILE\n";
    *exit_code = 1;
  }
  return lock;
}

}  // namespace

int Main(int argc, char** argv) {
  ParsedCommandLine command_line = ParseCommandLine(argc, argv);
  if (!command_line.options) {
    std::cout << command_line.output;
    std::cerr << command_line.error;
    return command_line.exit_code;
  }
  const std::optional<ProgramOptions> options = std::move(command_line.options);
  if (options->command != Command::kDesktop) return RunStoreCommand(*options, std::cout, std::cerr);
  std::optional<int> exit_code;
  // Scripts take no lock, so that they run beside the desktop program.
  std::optional<platform::InstanceLock> lock =
      options->script ? std::optional<platform::InstanceLock>() : AcquireInstance(&exit_code);
  if (exit_code) return *exit_code;

  StartedProgram started(StartOptions{.desktop_width = options->desktop_width,
                                      .desktop_height = options->desktop_height,
                                      .seed = options->seed,
                                      .store_path = options->store
                                                        ? std::filesystem::path(*options->store)
                                                        : data::DefaultStorePath()});
  if (options->script) {
    return RunScript(started.desktop(), started.application(), *options->script);
  }
  platform::SdlHostOptions host_options{
      .scale = options->scale, .icon = &started.icon(), .title = app::kMainCaption};
  return platform::SdlHost::Run(started.desktop(), host_options);
}

}  // namespace program
