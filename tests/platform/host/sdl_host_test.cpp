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

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ui_test::ButtonCentre;
using ui_test::kMainStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

constexpr milliseconds kStepTimeout{15000};

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Reads from `fd` until end of file or until `deadline`; false when time ran out.
bool ReadAll(int fd, steady_clock::time_point deadline, std::string* out) {
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    out->append(buffer, static_cast<std::size_t>(n));
  }
}

void WaitOrKill(pid_t pid, steady_clock::time_point deadline, int* status) {
  while (steady_clock::now() < deadline) {
    if (waitpid(pid, status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, status, 0);
}

// Runs a program on the test display; its standard output, or nothing when it failed or hung.
std::optional<std::string> RunOnDisplay(const std::vector<std::string>& argv,
                                        const std::string& display) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(out[0]);
    setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  std::string output;
  const auto deadline = steady_clock::now() + kStepTimeout;
  const bool finished = ReadAll(out[0], deadline, &output);
  close(out[0]);
  int status = 0;
  WaitOrKill(pid, finished ? deadline : steady_clock::now(), &status);
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

// An X server of our own on a display number it picks itself, gone with the object.
class XvfbServer {
 public:
  bool Start() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    const auto deadline = steady_clock::now() + kStepTimeout;
    char c = 0;
    while (steady_clock::now() < deadline) {
      pollfd p{ready[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      if (read(ready[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(ready[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  ~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    WaitOrKill(pid_, steady_clock::now() + milliseconds(5000), &status);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The window the host shows: the sample window, telling the test over a pipe which commands
// reached it.
std::unique_ptr<TestWindow> HostWindow(int report_fd) {
  auto window = SampleWindow(nullptr, "Main", kMainStyle, {1000});
  if (report_fd >= 0) {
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
      unsetenv("WAYLAND_DISPLAY");
      setenv("SDL_VIDEODRIVER", "x11", 1);
      Desktop desktop(640, 480);
      desktop.MakeWindow(HostWindow(report[1]));
      const Bitmap icon(32, 32, Color{255, 0, 0});
      _exit(
          SdlHost::Run(desktop, SdlHostOptions{.scale = 1, .icon = &icon, .title = title.c_str()}));
    }
    close(report[1]);
    report_ = report[0];
    return pid_ > 0;
  }
  ~HostProcess() {
    if (report_ >= 0) close(report_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Running() {
    if (exited_) return false;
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
    if (!WIFEXITED(status_)) return std::nullopt;
    return WEXITSTATUS(status_);
  }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
  int status_ = 0;
  bool exited_ = false;
};

std::optional<Bitmap> ParsePpm(const std::string& data) {
  std::istringstream in(data);
  std::string magic;
  int width = 0;
  int height = 0;
  int max = 0;
  in >> magic >> width >> height >> max;
  in.get();
  if (magic != "P6" || max != 255 || width <= 0 || height <= 0) return std::nullopt;
  const auto offset = static_cast<std::size_t>(in.tellg());
  if (data.size() < offset + static_cast<std::size_t>(width) * height * 3) return std::nullopt;
  Bitmap bitmap(width, height);
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, p += 3) bitmap.Set(x, y, Color{p[0], p[1], p[2]});
  }
  return bitmap;
}

// How many pixels of `expected` differ from the screen at `origin`; -1 when no screenshot.
int Differences(const std::string& display, Point origin, const Bitmap& expected) {
  const auto ppm = RunOnDisplay({"import", "-window", "root", "-depth", "8", "ppm:-"}, display);
  const std::optional<Bitmap> screen = ppm ? ParsePpm(*ppm) : std::nullopt;
  if (!screen) return -1;
  int differences = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const int sx = origin.x + x;
      const int sy = origin.y + y;
      const bool inside = sx < screen->width() && sy < screen->height();
      if (!inside || screen->At(sx, sy) != expected.At(x, y)) ++differences;
    }
  }
  return differences;
}

// Takes screenshots until the screen shows `expected` at `origin`, or time runs out.
int AwaitPicture(const std::string& display, Point origin, const Bitmap& expected) {
  const auto deadline = steady_clock::now() + kStepTimeout;
  int differences = -1;
  while (steady_clock::now() < deadline) {
    differences = Differences(display, origin, expected);
    if (differences == 0) break;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return differences;
}

std::optional<Point> WindowOrigin(const std::string& display, const std::string& window_id) {
  const auto shell = RunOnDisplay({"xdotool", "getwindowgeometry", "--shell", window_id}, display);
  if (!shell) return std::nullopt;
  std::istringstream lines(*shell);
  Point origin;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("X=", 0) == 0) origin.x = std::atoi(line.c_str() + 2);
    if (line.rfind("Y=", 0) == 0) origin.y = std::atoi(line.c_str() + 2);
  }
  return origin;
}

std::optional<std::string> AwaitWindow(const std::string& display, const std::string& title,
                                       HostProcess& host) {
  const auto deadline = steady_clock::now() + kStepTimeout;
  while (steady_clock::now() < deadline && host.Running()) {
    const auto found = RunOnDisplay({"xdotool", "search", "--name", title}, display);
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

  ASSERT_TRUE(RunOnDisplay({"xdotool", "mousemove", "--window", *window_id,
                            std::to_string(button.x), std::to_string(button.y), "click", "1"},
                           server.display()));
  EXPECT_EQ(host.NextCommand(), std::optional<int>(1000));

  replica.MouseDown(button);
  replica.MouseUp(button);
  replica.Update();
  const Bitmap after = replica.Compose();
  ASSERT_NE(after, before) << "the clicked button shows the focus";
  EXPECT_EQ(AwaitPicture(server.display(), *origin, after), 0) << "picture after the click";

  // Alt+F4 closes the main window, which ends the host normally.
  ASSERT_TRUE(RunOnDisplay({"xdotool", "key", "alt+F4"}, server.display()));
  EXPECT_EQ(host.ExitCode(), std::optional<int>(0));
}

TEST(SdlHostTest, DisplayAvailableFollowsTheEnvironment) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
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
