/*
 * Saves and loads settings through real files in a temporary folder: first a round trip of both
 * values, then contents and paths that give no usable setting. Since the default is false, reading
 * true back is what proves that the file was used.
 */
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace data
