/*
 * Runs the SDL host in a forked child on an Xvfb server, drives it with xdotool, and compares the
 * screen with what a replica desktop composes in the test process. Commands that reach the child's
 * window come back over a pipe as raw ints, because the test cannot see the child's memory. The
 * replica gets the same click through direct calls, so the pictures before and after it need no
 * stored images. A second test checks how the display probe reads the environment.
 */
#include "platform/host/sdl_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/test_window.h"
#include "support/x_display.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test_support::AwaitPicture;
using test_support::kStepTimeout;
using test_support::OnPath;
using test_support::ReadAll;
using test_support::RunOnDisplay;
using test_support::WaitOrKill;
using test_support::WindowOrigin;
using test_support::XvfbServer;
using ui_test::ButtonCentre;
using ui_test::kMainStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

// The window the host shows: the sample window, telling the test over a pipe which commands
// reached it.
std::unique_ptr<TestWindow> HostWindow(int report_fd) {
  auto window = SampleWindow(nullptr, "Main", kMainStyle, {1000});
  if (report_fd >= 0) {
    // A short or failed write ends the child with code 3, which ExitCode then returns where the
    // test expects 0.
    window->on_command = [report_fd](int id) {
      if (write(report_fd, &id, sizeof id) != sizeof id) _exit(3);
    };
  }
  return window;
}

// Runs the SDL host in a child process, killed with the object if it is still running.
class HostProcess {
 public:
  bool Start(const std::string& display, const std::string& title) {
    int report[2];
    if (pipe(report) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(report[0]);
      setenv("DISPLAY", display.c_str(), 1);
      // With this variable gone and the x11 driver forced, the child draws on the given X display
      // even when the tests run inside a Wayland session.
      unsetenv("WAYLAND_DISPLAY");
      setenv("SDL_VIDEODRIVER", "x11", 1);
      Desktop desktop(640, 480);
      desktop.MakeWindow(HostWindow(report[1]));
      const Bitmap icon(32, 32, Color{255, 0, 0});
      // _exit hands Run's result to the parent without running the exit handlers the child
      // inherited from the test program.
      _exit(
          SdlHost::Run(desktop, SdlHostOptions{.scale = 1, .icon = &icon, .title = title.c_str()}));
    }
    // While the parent kept its copy of the write end, the pipe would never reach end of file.
    // With it closed, a dead child makes NextCommand return nullopt at once instead of waiting out
    // the timeout.
    close(report[1]);
    report_ = report[0];
    return pid_ > 0;
  }
  ~HostProcess() {
    if (report_ >= 0) close(report_);
    // Once the child has been reaped its pid may belong to another process, so it must not be
    // signalled.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Running() {
    if (exited_) return false;
    // WNOHANG gives 0 while the child runs. The call that returns its pid also reaps it, so
    // status_ must be kept for ExitCode.
    exited_ = waitpid(pid_, &status_, WNOHANG) == pid_;
    return !exited_;
  }
  std::optional<int> NextCommand() {
    pollfd p{report_, POLLIN, 0};
    int id = 0;
    if (poll(&p, 1, static_cast<int>(kStepTimeout.count())) <= 0) return std::nullopt;
    if (read(report_, &id, sizeof id) != sizeof id) return std::nullopt;
    return id;
  }
  // The exit code once the process has ended within the time allowed.
  std::optional<int> ExitCode() {
    if (!exited_) {
      WaitOrKill(pid_, steady_clock::now() + kStepTimeout, &status_);
      exited_ = true;
    }
    // A child ended by a signal has no exit code, so the caller gets nullopt.
    if (!WIFEXITED(status_)) return std::nullopt;
    return WEXITSTATUS(status_);
  }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
  int status_ = 0;
  bool exited_ = false;
};

// Searches again every 100 ms until a window has the title, and gives up early when the host has
// ended, since no window can appear then.
std::optional<std::string> AwaitWindow(const std::string& display, const std::string& title,
                                       HostProcess& host) {
  const auto deadline = steady_clock::now() + kStepTimeout;
  while (steady_clock::now() < deadline && host.Running()) {
    const auto found = RunOnDisplay({"xdotool", "search", "--name", title}, display);
    // The search prints one window id a line and the first is taken: "123\n456\n" gives "123".
    // Without a line break, find returns npos and substr keeps the whole text.
    if (found && !found->empty()) return found->substr(0, found->find('\n'));
    std::this_thread::sleep_for(milliseconds(100));
  }
  return std::nullopt;
}

TEST(SdlHostTest, ARealClickReachesTheButtonAndTheScreenShowsTheDesktop) {
  for (const char* program : {"Xvfb", "xdotool", "import"}) {
    if (!OnPath(program)) GTEST_SKIP() << program << " is not installed";
  }
  XvfbServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  const std::string title = "SdlHostTest" + std::to_string(getpid());
  HostProcess host;
  ASSERT_TRUE(host.Start(server.display(), title));

  // The same desktop, fed the same input, is what the screen must show.
  Desktop replica(640, 480);
  Window& replica_window = replica.MakeWindow(HostWindow(-1));
  replica.Update();
  const Bitmap before = replica.Compose();
  const Point button = ButtonCentre(replica_window, 1000);

  const std::optional<std::string> window_id = AwaitWindow(server.display(), title, host);
  ASSERT_TRUE(window_id.has_value()) << "the host window did not appear";
  const std::optional<Point> origin = WindowOrigin(server.display(), *window_id);
  ASSERT_TRUE(origin.has_value());
  ASSERT_EQ(AwaitPicture(server.display(), *origin, before), 0) << "first picture";

  // The position is relative to the window and the host runs at scale 1, so the replica's point
  // serves unchanged.
  ASSERT_TRUE(RunOnDisplay({"xdotool", "mousemove", "--window", *window_id,
                            std::to_string(button.x), std::to_string(button.y), "click", "1"},
                           server.display()));
  EXPECT_EQ(host.NextCommand(), std::optional<int>(1000));

  replica.MouseDown(button);
  replica.MouseUp(button);
  replica.Update();
  const Bitmap after = replica.Compose();
  // If the click changed nothing visible, the next check would pass on the old picture.
  ASSERT_NE(after, before) << "the clicked button shows the focus";
  EXPECT_EQ(AwaitPicture(server.display(), *origin, after), 0) << "picture after the click";

  // Alt+F4 closes the main window, which ends the host normally.
  ASSERT_TRUE(RunOnDisplay({"xdotool", "key", "alt+F4"}, server.display()));
  EXPECT_EQ(host.ExitCode(), std::optional<int>(0));
}

TEST(SdlHostTest, DisplayAvailableFollowsTheEnvironment) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The values are copied because unsetenv and setenv may invalidate what getenv returned. Below,
  // the pointers are only compared with null, which tells an unset variable from an empty one.
  const std::string saved_display = display != nullptr ? display : "";
  const std::string saved_wayland = wayland != nullptr ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(SdlHost::DisplayAvailable());
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_TRUE(SdlHost::DisplayAvailable());
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":5", 1);
  EXPECT_TRUE(SdlHost::DisplayAvailable());
  unsetenv("DISPLAY");
  if (display != nullptr) setenv("DISPLAY", saved_display.c_str(), 1);
  if (wayland != nullptr) setenv("WAYLAND_DISPLAY", saved_wayland.c_str(), 1);
}

}  // namespace
}  // namespace platform
