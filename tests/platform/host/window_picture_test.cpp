/*
 * Checks where a picture of the front window is stored, what it shows and what the user is told
 * about it. Most tests point the environment at a temporary folder, call PrintScreen on a small
 * desktop, and then read both the dialog it opened and the files in the folder. Names already
 * taken, a minimised desktop and a folder that cannot be written are covered too.
 */
#include "platform/host/window_picture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/png_reading.h"
#include "platform/ui/dialog.h"
#include "platform/ui/test_window.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using ui_test::kScreenStyle;
using ui_test::SampleWindow;

// Sets environment variables for one test and puts the old values back after it.
class Environment {
 public:
  void Set(const char* name, const std::string& value) {
    Keep(name);
    setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Keep(name);
    unsetenv(name);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Keep(const char* name) {
    const char* value = std::getenv(name);
    // The text is copied, since a later setenv may invalidate getenv's pointer. An empty optional
    // means the variable was not set, which differs from being set to nothing.
    saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(WindowPictureTest, ThePicturesFolderComesFromTheEnvironmentTheUserDirsOrHome) {
  test_support::TempDir home;
  Environment environment;
  environment.Set("HOME", home.path().string());
  environment.Unset("XDG_PICTURES_DIR");
  // With this unset, the user-dirs file is looked for in .config under HOME.
  environment.Unset("XDG_CONFIG_HOME");
  EXPECT_EQ(PicturesFolder(), home.path()) << "no pictures folder named";

  std::filesystem::create_directories(home.path() / ".config");
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before PicturesFolder reads it. $HOME is written literally and has to be expanded by the
  // reader.
  std::ofstream(home.path() / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(PicturesFolder(), home.path()) << "a named folder that does not exist";
  std::filesystem::create_directories(home.path() / "Bilder");
  EXPECT_EQ(PicturesFolder(), home.path() / "Bilder");

  // A named folder counts only if it exists. While Shots is missing the answer stays Bilder from
  // the user-dirs file; once it is created, the environment wins.
  environment.Set("XDG_PICTURES_DIR", (home.path() / "Shots").string());
  EXPECT_EQ(PicturesFolder(), home.path() / "Bilder") << "the environment's folder is missing";
  std::filesystem::create_directories(home.path() / "Shots");
  EXPECT_EQ(PicturesFolder(), home.path() / "Shots");
}

TEST(WindowPictureTest, PrintScreenSavesTheFrontWindowAndNamesTheFile) {
  test_support::TempDir pictures;
  Environment environment;
  environment.Set("XDG_PICTURES_DIR", pictures.path().string());
  Desktop desktop(800, 600);
  Window& main = desktop.MakeWindow(SampleWindow(nullptr, "Main", kScreenStyle));
  desktop.MakeWindow(SampleWindow(&main, "Screen", kScreenStyle, {}, 100, 50));
  desktop.Update();
  // Composed before PrintScreen, because the box it opens would otherwise be part of the expected
  // picture.
  const Bitmap screen = desktop.Compose();

  PrintScreen(desktop);
  const Dialog* box = desktop.active_dialog();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->caption(), "Picture Saved");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pictures.path())) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(box->texts().front().find(files.front().string()), std::string::npos)
      << box->texts().front();
  EXPECT_NE(box->texts().front().find("\"Screen\""), std::string::npos);

  // The picture is the front window alone, frame included, as the desktop showed it.
  const std::optional<Bitmap> picture = ReadPng(files.front());
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->bounds(), Rect::FromSize(0, 0, 640, 480));
  for (const Point p : {Point{0, 0}, Point{320, 10}, Point{639, 479}, Point{20, 280}}) {
    // The window stands at 100,50, so picture point 0,0 is desktop point 100,50, and the far
    // corner 639,479 is 739,529, still inside the 800x600 desktop.
    EXPECT_EQ(picture->At(p.x, p.y), screen.At(p.x + 100, p.y + 50)) << p.x << "," << p.y;
  }

  // A second picture in the same second takes a name of its own.
  desktop.KeyDown(Key::kEnter);
  PrintScreen(desktop);
  // Two files show that the second picture did not overwrite the first. If the clock moves on
  // between them the names differ anyway, and the check still holds.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures.path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(WindowPictureTest, ALinkAtThePictureNameIsPassedByAndTheBoxShowsTheWholeLongName) {
  test_support::TempDir home;
  // A folder name far longer than a line of the box.
  const std::filesystem::path pictures =
      home.path() / std::string(60, 'p') / std::string(60, 'q') / std::string(60, 'r');
  std::filesystem::create_directories(pictures);
  Environment environment;
  environment.Set("XDG_PICTURES_DIR", pictures.string());
  // Links planted at the names of this second and the next two, leading nowhere.
  const std::time_t now = std::time(nullptr);
  std::vector<std::filesystem::path> links;
  // Three seconds are covered so that PrintScreen still meets a link when the clock moves on
  // during the setup.
  for (std::time_t second = now; second <= now + 2; ++second) {
    std::tm local{};
    localtime_r(&second, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    links.push_back(pictures / ("keldo-analyzer-" + std::string(stamp) + ".png"));
    std::filesystem::create_symlink(home.path() / ("planted-" + std::string(stamp)), links.back());
  }
  Desktop desktop(800, 600);
  desktop.MakeWindow(SampleWindow(nullptr, "Main", kScreenStyle));
  desktop.Update();

  PrintScreen(desktop);
  const Dialog* box = desktop.active_dialog();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->caption(), "Picture Saved") << box->texts().front();
  // is_symlink looks at the link itself and shows that it was not replaced. exists follows it, so
  // it would turn true as soon as something was written through the link.
  for (const std::filesystem::path& link : links) {
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(link)) << "a link's target was written";
  }
  std::string shown;
  const std::vector<std::string> lines = box->text_lines().front();
  // The lines are joined without a separator, so that a path broken over several of them can be
  // found in one piece.
  for (const std::string& line : lines) shown += line;
  std::filesystem::path saved;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
    // This follows links, and a link leading nowhere is no regular file, so the saved picture is
    // the one entry that passes.
    if (entry.is_regular_file()) saved = entry.path();
  }
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(shown.find(saved.string()), std::string::npos) << shown;
  // Every line has its room above the OK button: 16 pixels each below the 12 of the margin.
  EXPECT_GE(box->default_button()->rect().top, 12 + static_cast<int>(lines.size()) * 16);
}

TEST(WindowPictureTest, PrintScreenWhileMinimisedDoesNothing) {
  test_support::TempDir pictures;
  Environment environment;
  environment.Set("XDG_PICTURES_DIR", pictures.path().string());
  Desktop desktop(640, 480);
  desktop.MakeWindow(SampleWindow(nullptr, "Main", ui_test::kMainStyle));
  desktop.Update();
  desktop.MouseDown(Point{630, 9});  // the minimise box
  desktop.MouseUp(Point{630, 9});
  // If the click had missed the box, the checks below would say nothing about a minimised desktop,
  // so the test stops here.
  ASSERT_TRUE(desktop.minimized());
  PrintScreen(desktop);
  EXPECT_EQ(desktop.active_dialog(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(pictures.path()));
}

TEST(WindowPictureTest, AFolderThatCannotBeWrittenIsSaidSo) {
  Desktop desktop(640, 480);
  desktop.MakeWindow(SampleWindow(nullptr, "Main", kScreenStyle));
  desktop.Update();
  std::string error;
  // The folder is passed in directly, so the environment plays no part. A failed save returns no
  // path and names the folder in the error text.
  EXPECT_FALSE(SaveFrontWindowPicture(desktop, "/no/such/folder", &error).has_value());
  EXPECT_NE(error.find("/no/such/folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
