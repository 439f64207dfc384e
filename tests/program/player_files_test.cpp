// Results files shaped as players have them go in with no option at all: a spreadsheet's export,
// a tab-separated file of two-digit years, a file typed by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

const fs::path kFiles = fs::path(KELDO_SOURCE_DIR) / "tests" / "exchange" / "files";

Outcome RunProgram(const fs::path& dir, const std::string& arguments) {
  const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY XDG_DATA_HOME='" +
                              (dir / "data").string() + "' " + KELDO_BINARY + " " + arguments +
                              " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                 ReadFile(dir / "err.txt")};
}

struct PlayerFile {
  const char* name;
  const char* read_as;  // a line the summary holds: how the reader took the file
  const char* started;
  int draws;
};

class PlayerFiles : public ::testing::TestWithParam<PlayerFile> {};

TEST_P(PlayerFiles, GoInFromTheCommandLineWithNoOption) {
  test_support::TempDir dir;
  const Outcome imported = RunProgram(dir.path(), "import " + (kFiles / GetParam().name).string());
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_NE(imported.out.find(GetParam().read_as), std::string::npos) << imported.out;
  EXPECT_NE(imported.out.find(GetParam().started), std::string::npos) << imported.out;
}

// A script's drop, then Enter on the preview's Import: the file goes in as from the command line.
TEST_P(PlayerFiles, GoInFromTheWindowWithEnterOnThePreview) {
  test_support::TempDir dir;
  std::ofstream(dir.path() / "script.txt")
      << "drop " << (kFiles / GetParam().name).string() << "\nstate\nkey Enter\nstate\n";
  const Outcome run = RunProgram(dir.path(), "--script script.txt");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::size_t second = run.out.find('\n') + 1;
  const std::string preview = run.out.substr(0, second);
  const std::string after = run.out.substr(second);
  EXPECT_NE(preview.find("\"name\":\"IMPORTPREVIEW\""), std::string::npos) << preview;
  EXPECT_NE(preview.find("\"total_draws\":420"), std::string::npos) << "nothing before Import";
  EXPECT_NE(after.find("\"total_draws\":" + std::to_string(GetParam().draws)), std::string::npos)
      << after;
  EXPECT_NE(after.find(GetParam().started), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerFiles,
    ::testing::Values(
        PlayerFile{"spreadsheet_export.csv",
                   "  Read as: day from column 2 (DD/MM/YYYY), numbers from columns 3 to 22, "
                   "columns 1 \"Draw\" and 23 \"Bonus\" left out.\n",
                   "Started your own history: 16 draws from Thursday December 10, 2026 to Friday "
                   "December 25, 2026.",
                   16},
        PlayerFile{"tabbed_two_digit_years.txt",
                   "  Two-digit years: read as 2026, each the latest year ending in its two "
                   "digits",
                   "Started your own history: 20 draws from Thursday October 1, 2026 to Tuesday "
                   "October 20, 2026.",
                   20},
        PlayerFile{"typed_by_hand.csv",
                   "  Skipped: 2 lines before the line of column names (a title, comments or "
                   "empty lines).\n",
                   "Started your own history: 21 draws from Monday November 2, 2026 to Wednesday "
                   "November 25, 2026.",
                   21}));

}  // namespace
