#include "data/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "data/temp_folder.h"

namespace data {
namespace {

using fixtures::TempFolder;

TEST(SettingsFileTest, KeepsTheChanceBandsAndMakesTheFolder) {
  const TempFolder folder;
  const std::filesystem::path path = folder.path() / "keldo-analyzer" / "settings";
  EXPECT_EQ(LoadSettings(path), Settings{}) << "no file yet: the defaults";
  std::string error;
  ASSERT_TRUE(SaveSettings(path, Settings{.chance_bands = true}, &error)) << error;
  EXPECT_TRUE(LoadSettings(path).chance_bands);
  // The file holds true at this point, so reading false next shows that this save replaced it.
  ASSERT_TRUE(SaveSettings(path, Settings{.chance_bands = false}, &error)) << error;
  EXPECT_FALSE(LoadSettings(path).chance_bands);
}

TEST(SettingsFileTest, ADamagedFileGivesTheDefaultsLineByLine) {
  const TempFolder folder;
  const std::filesystem::path path = folder.path() / "settings";
  // Each string replaces the whole file; the last one leaves it empty.
  for (const char* content : {"chance_bands=maybe\n", "garbage\n\x01\x02", "chance_bands\n", ""}) {
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_FALSE(LoadSettings(path).chance_bands) << content;
  }
  std::ofstream(path, std::ios::binary) << "colour=blue\nchance_bands=on\n";
  EXPECT_TRUE(LoadSettings(path).chance_bands) << "unknown names are passed over";
  // A folder where the file belongs is read as no settings, and written to with a message.
  const std::filesystem::path taken = folder.path() / "taken";
  std::filesystem::create_directory(taken);
  EXPECT_FALSE(LoadSettings(taken).chance_bands);
  std::string error;
  EXPECT_FALSE(SaveSettings(taken, Settings{.chance_bands = true}, &error));
  // The message has to name the path that could not be written.
  EXPECT_NE(error.find(taken.string()), std::string::npos) << error;
}

// What a read makes of a file: CRLF line ends read as LF, a file above the size of any
// settings file is passed over whole with a warning, and a pipe is not waited on.
TEST(SettingsFileTest, TheReadTakesCrlfAndIsBounded) {
  struct Case {
    const char* name;
    std::string content;
    bool chance_bands;
    bool warned;
  };
  const std::string on = "chance_bands=on\n";
  const Case cases[] = {
      {"CRLF", "colour=blue\r\nchance_bands=on\r\n", true, false},
      {"4 KB exactly", on + std::string(kMaxSettingsBytes - on.size(), '#'), true, false},
      {"one byte more", on + std::string(kMaxSettingsBytes + 1 - on.size(), '#'), false, true},
      {"200 MB", on, false, true},
  };
  const TempFolder folder;
  const std::filesystem::path path = folder.path() / "settings";
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    if (std::string(c.name) == "200 MB") std::filesystem::resize_file(path, 200U << 20U);
    std::string warning;
    EXPECT_EQ(LoadSettings(path, &warning).chance_bands, c.chance_bands) << c.name;
    EXPECT_EQ(warning.empty(), !c.warned) << c.name << ": " << warning;
    if (c.warned) {
      EXPECT_NE(warning.find(path.string()), std::string::npos) << warning;
      EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line";
    }
  }
  // The next change replaces the file passed over, and leftovers of a write cut short go.
  std::ofstream(folder.path() / ".settings.tmp-a1B2c3") << "cut short";
  std::string error;
  ASSERT_TRUE(SaveSettings(path, Settings{.chance_bands = true}, &error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path), on.size());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".settings.tmp-a1B2c3"));

  const std::filesystem::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(LoadSettings(pipe), Settings{}) << "read without waiting for a writer";
}

}  // namespace
}  // namespace data
