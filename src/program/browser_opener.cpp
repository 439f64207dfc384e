/*
 * Opens a file by starting xdg-open and polling for its exit for up to three seconds. Exit code 0
 * means success and another result fills *error; an opener still running at the deadline counts as
 * success and is left for the next call to reap.
 */
#include "program/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace program {
namespace {

constexpr char kOpener[] = "xdg-open";
// How long the window waits for the opener's answer before taking it as done.
constexpr auto kOpenerAnswerTime = std::chrono::seconds(3);
constexpr auto kPollStep = std::chrono::milliseconds(20);

// Openers still running when the last one was started; reaped at the next start.
std::vector<pid_t>& BusyOpeners() {
  static std::vector<pid_t> busy;
  return busy;
}

void ReapFinishedOpeners() {
  // waitpid gives 0 while the process still runs, which keeps it listed; a reaped process or an
  // error removes it.
  std::erase_if(BusyOpeners(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenInBrowser(const std::filesystem::path& file, std::string* error) {
  ReapFinishedOpeners();
  // An absolute path begins with a slash, so the opener cannot take a file name like "-x" for an
  // option.
  const std::string path = std::filesystem::absolute(file).string();
  std::string program = kOpener;
  char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself instead of setting errno.
  if (const int failed = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
      failed != 0) {
    *error = std::string(kOpener) + " could not be started: " + std::strerror(failed);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + kOpenerAnswerTime;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      *error = std::string(kOpener) + " could not open it";
      return false;
    }
    // The exit status can no longer be learned, so the file counts as opened.
    if (done < 0 && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= deadline) {
      BusyOpeners().push_back(pid);
      return true;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

}  // namespace program
