#include "program/program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/main_window.h"
#include "data/game.h"
#include "data/game_stores.h"
#include "data/settings_file.h"
#include "data/store_file.h"
#include "platform/host/instance_bell.h"
#include "platform/host/instance_lock.h"
#include "platform/host/script_host.h"
#include "platform/host/sdl_host.h"
#include "platform/ui/desktop.h"
#include "program/game_choice.h"
#include "program/program_name.h"
#include "program/program_options.h"
#include "program/started_program.h"
#include "program/store_commands.h"
#include "program/window_commands.h"

namespace program {
namespace {

// The settings file of the data folder, when there is one.
std::optional<std::filesystem::path> SettingsPath() {
  std::filesystem::path path = data::DefaultSettingsPath();
  if (path.empty()) return std::nullopt;
  return path;
}

// A script as it is run: read whole before the program starts when it is a file (or standard
// input redirected from one), so that drawing calls are recorded only for a script with a
// `calls` line; a script streamed through a pipe cannot be read ahead and records from its start.
struct Script {
  std::string name;
  std::optional<std::string> text;  // none for a streamed script
  // A file too large to read ahead, streamed from its path; else streamed from std::cin.
  std::string streamed_file;

  bool UsesCalls() const { return !text || platform::ScriptHost::UsesCalls(*text); }
};

std::string ReadAll(std::istream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Larger scripts are streamed, so that a huge file cannot take the memory of its whole.
constexpr off_t kReadAheadBytes = off_t{16} << 20;

// Nothing, with the reason in `problem`, when the script cannot be read.
std::optional<Script> ReadScript(const std::string& file, std::string* problem) {
  if (file == "-") {
    struct stat input {};
    const bool regular = fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode) &&
                         input.st_size <= kReadAheadBytes;
    return Script{"standard input", regular ? std::optional(ReadAll(std::cin)) : std::nullopt, {}};
  }
  *problem = platform::ScriptHost::UnreadableScript(file);
  if (!problem->empty()) return std::nullopt;
  std::ifstream in(file);
  if (!in) {
    *problem = std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kReadAheadBytes) {
    return Script{file, std::nullopt, file};
  }
  return Script{file, ReadAll(in), {}};
}

int RunScript(platform::Desktop& desktop, app::Application& application, const Script& script) {
  platform::ScriptHost host(
      desktop, [&application] { return application.StateJsonFields(); }, std::cout, std::cerr);
  if (script.text) {
    std::istringstream lines(*script.text);
    return host.Run(lines, script.name);
  }
  if (script.streamed_file.empty()) return host.Run(std::cin, script.name);
  std::ifstream file(script.streamed_file);
  return host.Run(file, script.name);
}

// The instance lock and its bell: in the user's data folder whichever store is used, so that
// every start of the user's looks in the same place.
constexpr const char* kInstanceName = "instance";
std::filesystem::path InstanceFolder() { return data::DefaultStorePath().parent_path(); }

// The desktop program may run once per user; a second start brings the running copy's window
// to the front, and with --game asks it to show that game, ends at once and says so. Sets
// `exit_code` when the program must end at once.
std::optional<platform::InstanceLock> AcquireInstance(const std::optional<std::string>& game,
                                                      std::optional<int>* exit_code) {
  platform::InstanceLock::Outcome outcome;
  std::string error;
  std::optional<platform::InstanceLock> lock =
      platform::InstanceLock::Acquire(InstanceFolder(), kInstanceName, &outcome, &error);
  if (outcome == platform::InstanceLock::Outcome::kAlreadyRunning) {
    const std::string message = game ? SecondStartMessage(*game) : std::string();
    if (platform::InstanceBell::Ring(InstanceFolder(), kInstanceName, message)) {
      std::cerr << kProgramName << " is already running; its window is brought to the front"
                << (game ? " and asked to show the game " + *game + "," : std::string())
                << " and this start ends.\n";
    } else {
      std::cerr << kProgramName << " is already running; this start ends.\n";
    }
    *exit_code = 0;
  } else if (outcome == platform::InstanceLock::Outcome::kError) {
    std::cerr << kProgramName << ": " << error << "\n";
    *exit_code = 1;
  } else if (!platform::SdlHost::DisplayAvailable()) {
    std::cerr << kProgramName
              << ": no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                 "To run without a display, give a script: "
              << kProgramName << " --script FILE\n";
    *exit_code = 1;
  }
  return lock;
}

// The store the window opens: the built-in game's, or with --game that of the game named, which
// must exist and be read whole, so that the window never shows another game's draws in its
// place. Nothing, with the message on standard error, when it cannot be opened.
std::optional<std::filesystem::path> WindowStorePath(const ProgramOptions& options) {
  const std::filesystem::path store =
      options.store ? std::filesystem::path(*options.store) : data::DefaultStorePath();
  if (!options.game) return store;
  std::string problem;
  std::optional<std::filesystem::path> game_store =
      data::StoreOfGame(store, *options.game, &problem);
  if (game_store && *game_store != store) {
    const data::LoadOutcome loaded = data::LoadStoreFile(*game_store);
    if (loaded.kind != data::LoadOutcome::Kind::kLoaded) {
      game_store.reset();
      problem = loaded.message + " The window does not open on the game " + *options.game +
                "; the file is left as it is.";
    }
  }
  if (!game_store) std::cerr << kProgramName << ": " << problem << "\n";
  return game_store;
}

}  // namespace

int Main(int argc, char** argv) {
  // A write past the shell's file size limit (ulimit -f) then fails with EFBIG, which the
  // writers report and clean up after, instead of ending the program with no word.
  std::signal(SIGXFSZ, SIG_IGN);
  ParsedCommandLine command_line = ParseCommandLine(argc, argv);
  if (!command_line.options) {
    std::cout << command_line.output;
    std::cerr << command_line.error;
    return command_line.exit_code;
  }
  const std::optional<ProgramOptions> options = std::move(command_line.options);
  if (options->command) return RunStoreCommand(*options, std::cout, std::cerr);
  const std::optional<std::filesystem::path> store_path = WindowStorePath(*options);
  if (!store_path) return 1;
  std::optional<int> exit_code;
  // Scripts take no lock, so that they run beside the desktop program.
  std::optional<platform::InstanceLock> lock = options->desktop.script
                                                   ? std::optional<platform::InstanceLock>()
                                                   : AcquireInstance(options->game, &exit_code);
  if (exit_code) return *exit_code;
  std::optional<Script> script;
  if (options->desktop.script) {
    std::string problem;
    script = ReadScript(*options->desktop.script, &problem);
    if (!script) {
      std::cerr << kProgramName << ": cannot read the script " << *options->desktop.script << ": "
                << problem << "\n";
      return 2;
    }
  }

  // The built-in game's store: the other games' stand beside it.
  const std::filesystem::path builtin_store =
      options->store ? std::filesystem::path(*options->store) : data::DefaultStorePath();
  WindowCommands commands = DesktopWindowCommands(
      WindowCommandOptions{.seed = options->desktop.seed, .builtin_store = builtin_store});
  StartedProgram started(StartOptions{.desktop_width = options->desktop.desktop_width,
                                      .desktop_height = options->desktop.desktop_height,
                                      .seed = options->desktop.seed,
                                      .store_path = *store_path,
                                      .record_calls = script && script->UsesCalls(),
                                      .system_commands = std::move(commands.system_commands),
                                      .dropped_file = std::move(commands.dropped_file),
                                      .number_card = std::move(commands.number_card),
                                      .settings_path = SettingsPath()});
  if (options->desktop.script) {
    return RunScript(started.desktop(), started.application(), *script);
  }
  platform::SdlHostOptions host_options{
      .scale = options->desktop.scale,
      .icon = &started.icon(),
      .title = app::kMainCaption,
      .instance_folder = InstanceFolder(),
      .instance_name = kInstanceName,
      .on_second_start = [&started, builtin_store](const std::string& message) {
        const std::string game = GameOfSecondStart(message);
        if (game.empty()) return;
        ShowGameInWindow(started.application(), builtin_store, game);
      }};
  return platform::SdlHost::Run(started.desktop(), host_options);
}

}  // namespace program
