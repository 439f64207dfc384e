// The program as a user starts it: the real executable, its command line, its environment.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/instance_lock.h"
#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

using test_support::Outcome;
using test_support::ReadFile;

// Runs the program with `arguments` and the environment prefix `env` (a shell fragment such
// as "env -u DISPLAY"), feeding `input` on standard input.
class ProgramRun : public ::testing::Test {
 protected:
  // Builds one shell line from the parts, so `arguments` reaches the shell unquoted and is split
  // at spaces. The variable assignments are placed straight after `env`, which must therefore be
  // empty or end in an `env` command: after "timeout 20 env -u DISPLAY" they are operands of
  // `env`, while after a bare "timeout 20" they would be taken for the program to start.
  Outcome Run(const std::string& env, const std::string& arguments, const std::string& input = "",
              bool with_runtime_dir = true) {
    const auto in = dir_.path() / "in.txt";
    const auto out = dir_.path() / "out.txt";
    const auto err = dir_.path() / "err.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(in) << input;
    // Without the flag the variable is left to `env` and the inherited environment, and the
    // runtime folder is not created.
    const std::string runtime_dir =
        with_runtime_dir ? " XDG_RUNTIME_DIR=" + runtime().string() : std::string();
    const std::string command = env + runtime_dir +
                                " XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
                                KELDO_BINARY + " " + arguments + " <" + in.string() + " >" +
                                out.string() + " 2>" + err.string();
    // `std::system` returns a wait status, not an exit code. Anything but a normal exit becomes
    // -1, which no program can return, since WEXITSTATUS gives 0 to 255.
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  // The program's folder in the data home the runs are given.
  std::filesystem::path data_folder() const { return dir_.path() / "data" / "keldo-analyzer"; }

  // Can be called for each run: an existing folder is kept and its mode set again. The mode is set
  // explicitly because the umask shapes what `create_directories` makes, and the XDG rules want
  // this folder open to its owner alone.
  std::filesystem::path runtime() {
    const auto path = dir_.path() / "runtime";
    std::filesystem::create_directories(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }

  // GoogleTest builds a new fixture for each test, so each test starts with an empty data home.
  // Runs within one test share it, and each overwrites the captured streams of the one before.
  test_support::TempDir dir_;
};

TEST_F(ProgramRun, WithoutADisplaySaysWhichVariablesAndPointsToScripts) {
  Outcome run = Run("env -u DISPLAY -u WAYLAND_DISPLAY", "");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("DISPLAY"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("WAYLAND_DISPLAY"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--script"), std::string::npos) << run.err;
}

TEST_F(ProgramRun, ASecondStartEndsAtOnceSayingTheProgramIsRunning) {
  // This test process holds the lock, as a running copy would.
  platform::InstanceLock::Outcome outcome;
  std::string error;
  // `lock` has to stay in scope across the runs below. The folder is the one under the
  // XDG_DATA_HOME that Run passes on, so both sides look for the same lock.
  auto lock = platform::InstanceLock::Acquire(data_folder(), "instance", &outcome, &error);
  ASSERT_EQ(outcome, platform::InstanceLock::Outcome::kAcquired) << error;
  // A display is named, so only the lock can end these starts; whether a runtime directory is
  // set changes nothing of where the lock is looked for.
  for (const char* env : {"env DISPLAY=:999", "env -u XDG_RUNTIME_DIR DISPLAY=:999"}) {
    SCOPED_TRACE(env);
    // The flag follows from the prefix: "env DISPLAY=:999" has no "-u", so a runtime folder is
    // given; the other prefix has one, so none is. Otherwise Run's own assignment, coming after
    // "-u XDG_RUNTIME_DIR", would set the variable again.
    Outcome run =
        Run(env, "", "", /*with_runtime_dir=*/std::string(env).find("-u") == std::string::npos);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "keldo-analyzer is already running; this start ends.\n");
  }
}

TEST_F(ProgramRun, AScriptRunsBesideARunningCopyAndPrintsState) {
  platform::InstanceLock::Outcome outcome;
  std::string error;
  auto lock = platform::InstanceLock::Acquire(data_folder(), "instance", &outcome, &error);
  ASSERT_EQ(outcome, platform::InstanceLock::Outcome::kAcquired) << error;
  Outcome run = Run("env -u DISPLAY", "--seed 7 --script -", "press 1001\nstate\n");
  // Stops here on failure, with the program's message, because parsing empty output would throw.
  // The script asks for a single state, so all of the output is one JSON document.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  nlohmann::json state = nlohmann::json::parse(run.out);
  EXPECT_EQ(state["screen_state"], 2);
  EXPECT_EQ(state["windows"][1]["caption"], "Regression Analyzer");
}

TEST_F(ProgramRun, AFixedSeedGivesTheSameRandomSet) {
  Outcome first = Run("env -u DISPLAY", "--seed 42 --script -", "state\n");
  Outcome second = Run("env -u DISPLAY", "--seed 42 --script -", "state\n");
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(nlohmann::json::parse(first.out)["random_set"],
            nlohmann::json::parse(second.out)["random_set"]);
}

struct BadLine {
  const char* script;
  const char* named;  // what the message must name
};

// ProgramRun already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadScripts : public ProgramRun, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadScripts, StopWithExitCodeTwoNamingTheLine) {
  Outcome run = Run("env -u DISPLAY", "--script -", GetParam().script);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
  // Every script in the list ends with "state", which prints when it runs, so empty output shows
  // that the run stopped before it.
  EXPECT_EQ(run.out, "") << "nothing after the bad line runs";
}

INSTANTIATE_TEST_SUITE_P(Lines, BadScripts,
                         ::testing::Values(BadLine{"# fine\nfly 1 2\nstate\n", "input:2:"},
                                           BadLine{"press 4711\nstate\n", "input:1:"},
                                           BadLine{"press 1000\nmenu 110\nstate\n", "input:2:"}));

TEST_F(ProgramRun, AScriptThatCannotBeReadIsNamedWithTheReason) {
  const std::filesystem::path folder = dir_.path() / "a-folder";
  std::filesystem::create_directory(folder);
  struct Case {
    std::string script;
    std::string reason;
  };
  // Reading /dev/zero would never reach an end, so it has to be refused for what it is, not after
  // an attempt to read it whole.
  std::vector<Case> cases = {
      {folder.string(), "it is a folder"},
      {"/dev/zero", "it is a device"},
      {(dir_.path() / "missing.txt").string(), "No such file or directory"},
  };
  if (geteuid() != 0) {  // permissions do not stop root
    const std::filesystem::path locked = dir_.path() / "locked.txt";
    std::ofstream(locked) << "state\n";
    // Comes after the write, which needs the permission. The file can still be removed with the
    // temporary folder, since that depends on the folder's mode and not the file's.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    cases.push_back({locked.string(), "Permission denied"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Outcome run = Run("env -u DISPLAY", "--script " + c.script);
    EXPECT_EQ(run.exit_code, 2);
    // Compares the whole of standard error, so any further line, such as a usage text, would fail
    // the test.
    EXPECT_EQ(run.err,
              "keldo-analyzer: cannot read the script " + c.script + ": " + c.reason + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ProgramRun, ANamedPipeAtTheStorePathIsRefusedAtOnceAndSaid) {
  const std::filesystem::path folder = dir_.path() / "data" / "keldo-analyzer";
  std::filesystem::create_directories(folder);
  // Mode 0600 lets the owner open the pipe, so a refusal cannot come from missing permission.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "pipe", folder / "draws.img");
  // Opening the pipe to read it would wait for a writer forever; the timeout ends such a start.
  Outcome run = Run("timeout 20 env -u DISPLAY", "--script -", "state\n");
  // A start that hangs on the pipe is ended by `timeout` with exit code 124 and fails here.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json state = nlohmann::json::parse(run.out);
  ASSERT_TRUE(state["dialog"].is_object());
  std::string message;
  // Joined with spaces so that a sentence spread over several texts of the dialog is still found,
  // as long as it is split between words.
  for (const auto& text : state["dialog"]["texts"]) message += text.get<std::string>() + " ";
  EXPECT_NE(message.find("it is a link to a named pipe (FIFO), not a file of draws"),
            std::string::npos)
      << message;
  // The same count as the shipped history in the export test below: the program goes on with those
  // draws when it refuses the store.
  EXPECT_EQ(state["total_draws"], 420);
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
  // `is_symlink` looks at the link itself, while `is_fifo` above looks at the pipe, so together
  // they show that neither was replaced by a new store.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "draws.img"));
}

TEST_F(ProgramRun, ABadArgumentShowsTheUsage) {
  Outcome run = Run("env -u DISPLAY", "--scale 99");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("--scale"), std::string::npos);
  EXPECT_NE(run.err.find("Usage:"), std::string::npos);
}

TEST_F(ProgramRun, VersionComesFromTheProjectLineOfTheBuild) {
  const std::string cmake = ReadFile(std::filesystem::path(KELDO_SOURCE_DIR) / "CMakeLists.txt");
  // The search starts at "project(" so that an earlier VERSION, as in cmake_minimum_required, is
  // not taken. If either text is missing the result is npos, which the next check catches.
  const std::size_t at = cmake.find(" VERSION ", cmake.find("project("));
  ASSERT_NE(at, std::string::npos);
  // " VERSION " is 9 characters long, and the version runs to the next space, which the project
  // line must have. In "project(x VERSION 1.2.3 LANGUAGES" `at` is 9, the version starts at 18 and
  // the space is at 23, giving 5 characters, "1.2.3".
  const std::string version = cmake.substr(at + 9, cmake.find(' ', at + 9) - at - 9);
  Outcome run = Run("", "--version");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "keldo-analyzer " + version + "\n");
}

TEST_F(ProgramRun, ExportWithNoSavedStoreGivesTheShippedHistory) {
  Outcome run = Run("", "export --format json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  nlohmann::json draws = nlohmann::json::parse(run.out);
  // Fixes the size first, so that index 419 below is known to be the last draw.
  ASSERT_EQ(draws.size(), 420U);
  EXPECT_EQ(draws[419]["date"], "1996-12-28");
  EXPECT_EQ(draws[0]["numbers"][19], 70);
}

// Unlike the default store, whose absence gives the shipped history and exit code 0, a store named
// on the command line must exist.
TEST_F(ProgramRun, ExportOfANamedStoreThatIsMissingIsRefused) {
  const auto missing = dir_.path() / "mistyped.img";
  Outcome run = Run("", "export --store " + missing.string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "keldo-analyzer: there is no store file at " + missing.string() + "\n");
}

TEST_F(ProgramRun, ExportIntoAFolderThatDoesNotExistIsRefusedAndMakesNoFolder) {
  // Two levels are missing, so checking that the upper one is still absent covers both.
  const auto folder = dir_.path() / "mistyped" / "folder";
  Outcome run = Run("", "export " + (folder / "out.csv").string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "keldo-analyzer: Could not write " + (folder / "out.csv").string() +
                         ": the folder " + folder.string() + " does not exist.\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "mistyped"));
}

TEST_F(ProgramRun, ExportRefusesADamagedStoreAndLeavesItAlone) {
  const auto store = dir_.path() / "odd.img";
  std::ofstream(store) << "not a store";
  Outcome run =
      Run("", "export " + (dir_.path() / "out.csv").string() + " --store " + store.string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find(store.string()), std::string::npos) << run.err;
  // The content is compared, not just the file's presence, so a store rewritten or reset by the
  // failed export would show.
  EXPECT_EQ(ReadFile(store), "not a store");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "out.csv"));
}

}  // namespace
