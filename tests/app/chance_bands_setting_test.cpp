// The chance bands' setting: off at first, switched from the main window's system menu, kept in
// the settings file from one start to the next, and told by `state`.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/ui/menu.h"
#include "resources/command_ids.h"
#include "support/program_fixture.h"

namespace {

using test_support::ProgramFixture;

// Looks the item up by command id on each call, so a check made after a command reads the menu as
// it then stands. The function returns a reference and so cannot use ASSERT; a missing item is
// reported, and an empty item is handed back.
const platform::MenuItem& ChanceBandsItem(ProgramFixture& program) {
  for (const platform::MenuItem& item : program.desktop().main_window()->system_menu()->items()) {
    if (item.id == resources::kChanceBandsCommand) return item;
  }
  ADD_FAILURE() << "no Show Chance Bands in the system menu";
  // Static, because the returned reference must outlive this call.
  static const platform::MenuItem kNone;
  return kNone;
}

// Reads the whole file, line ends included. A file that cannot be opened gives an empty string, so
// the comparison fails instead of throwing.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ChanceBandsSetting, IsKeptBetweenStartsAndCheckedInTheSystemMenu) {
  test_support::TempDir dir;
  const std::filesystem::path settings = dir.path() / "keldo-analyzer" / "settings";
  {
    // The inner block ends this program before the next one starts, so both never hold the
    // settings file at once.
    ProgramFixture program(ProgramFixture::Options{.settings_path = settings});
    EXPECT_EQ(program.State()["chance_bands"], false);
    EXPECT_EQ(ChanceBandsItem(program).text, "Show Chance Bands");
    EXPECT_FALSE(ChanceBandsItem(program).checked);
    program.Do("menu 2010\n");
    EXPECT_EQ(program.State()["chance_bands"], true);
    EXPECT_TRUE(ChanceBandsItem(program).checked);
    // Read while the program still runs: the switch itself has to write the file, not the
    // program's end.
    EXPECT_EQ(FileText(settings), "chance_bands=on\n");
    // A screen in front leaves the item to be used: it changes no store.
    program.Do("press 1000\n");
    EXPECT_FALSE(ChanceBandsItem(program).grayed);
  }
  ProgramFixture again(ProgramFixture::Options{.settings_path = settings});
  EXPECT_EQ(again.State()["chance_bands"], true);
  EXPECT_TRUE(ChanceBandsItem(again).checked);
  // Switching off writes the line with "off"; it does not remove it.
  again.Do("menu 2010\n");
  EXPECT_EQ(FileText(settings), "chance_bands=off\n");
}

TEST(ChanceBandsSetting, AFileThatCannotBeWrittenIsSaidAndTheBandsStillSwitch) {
  // A folder where the settings file belongs, or a read-only file, which stays as it was.
  for (const bool read_only : {false, true}) {
    test_support::TempDir dir;
    const std::filesystem::path settings = dir.path() / "settings";
    if (read_only) {
      std::ofstream(settings) << "chance_bands=off\n";
      std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    } else {
      std::filesystem::create_directory(settings);
    }
    ProgramFixture program(ProgramFixture::Options{.settings_path = settings});
    program.Do("press 1000\nkey B\n");
    const nlohmann::json state = program.State();
    EXPECT_EQ(state["chance_bands"], true);
    // ASSERT, because the lines below index into the dialog, which a null value does not allow.
    ASSERT_FALSE(state["dialog"].is_null()) << "a message box says so";
    EXPECT_EQ(state["dialog"]["caption"], "Chance Bands");
    EXPECT_NE(state["dialog"]["texts"].dump().find("the next start will not remember it"),
              std::string::npos)
        << state["dialog"];
    if (read_only) {
      EXPECT_EQ(FileText(settings), "chance_bands=off\n");
    }
  }
}

TEST(ChanceBandsSetting, AFileTooLargeIsPassedOverInOneLineAndReplacedByTheNextChange) {
  test_support::TempDir dir;
  const std::filesystem::path settings = dir.path() / "settings";
  // The first line alone would switch the bands on, so the "false" below shows that none of the 16
  // + 5000 characters was used. The temporary stream closes at the end of the statement, before
  // the program starts.
  std::ofstream(settings) << "chance_bands=on\n" << std::string(5000, '#');
  ::testing::internal::CaptureStderr();
  ProgramFixture program(ProgramFixture::Options{.settings_path = settings});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(program.State()["chance_bands"], false) << "the defaults hold";
  EXPECT_TRUE(said.starts_with("keldo-analyzer: The settings file " + settings.string()));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  program.Do("menu 2010\n");
  // The whole text is compared, so the '#' characters must be gone.
  EXPECT_EQ(FileText(settings), "chance_bands=on\n");
}

}  // namespace
