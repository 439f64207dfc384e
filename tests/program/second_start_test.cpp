// A second start of the desktop program under a private X server: it brings the running copy's
// window to the front, says so and ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/host/png_reading.h"
#include "platform/ui/window_frame.h"
#include "support/program_outcome.h"
#include "support/temp_dir.h"
#include "support/x_display.h"

namespace {

using platform::Bitmap;
using platform::Point;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test_support::kStepTimeout;

// The real executable on the test display with a data folder of its own, killed with the
// object if it still runs.
class RunningCopy {
 public:
  // `err`, when given, takes its standard error.
  RunningCopy(const std::string& display, const std::filesystem::path& data_home,
              const std::filesystem::path& err = {}) {
    pid_ = fork();
    if (pid_ == 0) {
      if (!err.empty()) {
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(fd, STDERR_FILENO);
      }
      setenv("DISPLAY", display.c_str(), 1);
      setenv("XDG_DATA_HOME", data_home.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      unsetenv("WAYLAND_DISPLAY");
      execl(KELDO_BINARY, KELDO_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~RunningCopy() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  // The id of its window once it shows one.
  std::optional<std::string> AwaitWindow(const std::string& display) const {
    const auto deadline = steady_clock::now() + kStepTimeout;
    while (steady_clock::now() < deadline) {
      const auto found = test_support::RunOnDisplay(
          {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid_)}, display);
      if (found && !found->empty()) return found->substr(0, found->find('\n'));
      std::this_thread::sleep_for(milliseconds(100));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

// The main window as the program draws it on a fresh start, from its own `shot`.
std::optional<Bitmap> FreshMainWindow(const std::filesystem::path& dir) {
  const auto picture = dir / "main.png";
  const std::string command =
      std::string("env -u DISPLAY XDG_DATA_HOME=") + (dir / "script-data").string() + " " +
      KELDO_BINARY + " --script - >/dev/null 2>&1 <<'EOF'\nshot " + picture.string() + "\nEOF";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return platform::ReadPng(picture);
}

TEST(SecondStart, BringsTheRunningWindowToTheFrontAndEnds) {
  for (const char* program : {"Xvfb", "xdotool", "import"}) {
    if (!test_support::OnPath(program)) GTEST_SKIP() << program << " is not installed";
  }
  test_support::TempDir dir;
  const std::optional<Bitmap> main_window = FreshMainWindow(dir.path());
  ASSERT_TRUE(main_window.has_value());
  test_support::XvfbServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  const std::string& display = server.display();

  const RunningCopy first(display, dir.path() / "first");
  const auto first_window = first.AwaitWindow(display);
  ASSERT_TRUE(first_window.has_value()) << "the first copy's window did not appear";
  const std::optional<Point> origin = test_support::WindowOrigin(display, *first_window);
  ASSERT_TRUE(origin.has_value());
  ASSERT_EQ(test_support::AwaitPicture(display, *origin, *main_window), 0);

  // Another user's copy, in a data folder of its own, opens over it; minimised, its desktop
  // covers the first window with its background.
  const RunningCopy other(display, dir.path() / "other");
  const auto other_window = other.AwaitWindow(display);
  ASSERT_TRUE(other_window.has_value());
  const platform::WindowFrame frame(platform::Rect{0, 0, 640, 480},
                                    {.caption = true, .system_menu = true, .minimize_box = true},
                                    true);
  const platform::Rect box = frame.minimize_box();
  const auto other_origin = test_support::WindowOrigin(display, *other_window);
  ASSERT_TRUE(other_origin.has_value());
  ASSERT_EQ(*other_origin, *origin) << "both copies' windows stand in the same place";
  // A click that comes before the window takes input is lost, so click until it shows.
  const auto deadline = steady_clock::now() + kStepTimeout;
  while (test_support::Differences(display, *origin, *main_window) == 0 &&
         steady_clock::now() < deadline) {
    test_support::RunOnDisplay(
        {"xdotool", "mousemove", std::to_string(origin->x + box.left + box.Width() / 2),
         std::to_string(origin->y + box.top + box.Height() / 2), "click", "1"},
        display);
    std::this_thread::sleep_for(milliseconds(200));
  }
  ASSERT_GT(test_support::Differences(display, *origin, *main_window), 0)
      << "the other copy did not cover the first";

  const std::string second = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 XDG_DATA_HOME=" +
                             (dir.path() / "first").string() + " " + KELDO_BINARY + " 2>" +
                             (dir.path() / "err.txt").string();
  const int status = std::system(second.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test_support::ReadFile(dir.path() / "err.txt"),
            "keldo-analyzer is already running; its window is brought to the front and this "
            "start ends.\n");
  EXPECT_EQ(test_support::AwaitPicture(display, *origin, *main_window), 0)
      << "the first copy's window is in front again";
}

TEST(SecondStart, AFileWhereTheBellBelongsIsLeftAloneAndTheProgramRunsWithoutTheBell) {
  for (const char* program : {"Xvfb", "xdotool"}) {
    if (!test_support::OnPath(program)) GTEST_SKIP() << program << " is not installed";
  }
  test_support::TempDir dir;
  const std::filesystem::path folder = dir.path() / "data" / "keldo-analyzer";
  std::filesystem::create_directories(folder);
  const std::filesystem::path socket = folder / "instance.socket";
  std::ofstream(socket) << "my notes\n";
  test_support::XvfbServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";

  const RunningCopy first(server.display(), dir.path() / "data", dir.path() / "first-err.txt");
  ASSERT_TRUE(first.AwaitWindow(server.display()).has_value()) << "it runs all the same";
  const std::string said = test_support::ReadFile(dir.path() / "first-err.txt");
  EXPECT_NE(said.find(socket.string() + " is not a socket of this program"), std::string::npos)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(test_support::ReadFile(socket), "my notes\n");

  // A second start finds the lock held and ends, with no bell to ring.
  const std::string second = "DISPLAY=" + server.display() + " SDL_VIDEODRIVER=x11 XDG_DATA_HOME=" +
                             (dir.path() / "data").string() + " " + KELDO_BINARY + " 2>" +
                             (dir.path() / "err.txt").string();
  const int status = std::system(second.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test_support::ReadFile(dir.path() / "err.txt"),
            "keldo-analyzer is already running; this start ends.\n");
  EXPECT_EQ(test_support::ReadFile(socket), "my notes\n");
}

}  // namespace
