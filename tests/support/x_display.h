#pragma once

// A private X server for the tests of real windows, and the programs that look at it: each step
// waits up to a deadline, never a fixed time.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/point.h"

namespace test_support {

using platform::Bitmap;
using platform::Color;
using platform::Point;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

inline constexpr milliseconds kStepTimeout{15000};

inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Reads from `fd` until end of file or until `deadline`; false when time ran out.
inline bool ReadAll(int fd, steady_clock::time_point deadline, std::string* out) {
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

inline void WaitOrKill(pid_t pid, steady_clock::time_point deadline, int* status) {
  while (steady_clock::now() < deadline) {
    if (waitpid(pid, status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, status, 0);
}

// Runs a program on the test display; its standard output, or nothing when it failed or hung.
inline std::optional<std::string> RunOnDisplay(const std::vector<std::string>& argv,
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
      // -noreset: by default the server resets when its last client leaves, and refuses the
      // connections made meanwhile; a test's short-lived xdotool calls would race the window.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "800x600x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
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

inline std::optional<Bitmap> ParsePpm(const std::string& data) {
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

// The whole screen; nothing when it could not be taken.
inline std::optional<Bitmap> Screenshot(const std::string& display) {
  const auto ppm = RunOnDisplay({"import", "-window", "root", "-depth", "8", "ppm:-"}, display);
  return ppm ? ParsePpm(*ppm) : std::nullopt;
}

// How many pixels of `expected` differ from the screen at `origin`; -1 when no screenshot.
inline int Differences(const std::string& display, Point origin, const Bitmap& expected) {
  const std::optional<Bitmap> screen = Screenshot(display);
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
inline int AwaitPicture(const std::string& display, Point origin, const Bitmap& expected) {
  const auto deadline = steady_clock::now() + kStepTimeout;
  int differences = -1;
  while (steady_clock::now() < deadline) {
    differences = Differences(display, origin, expected);
    if (differences == 0) break;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return differences;
}

inline std::optional<Point> WindowOrigin(const std::string& display, const std::string& window_id) {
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

}  // namespace test_support
