// A program that talks to `--script -` through pipes, sending a line and waiting for its answer
// before it sends the next, as test drivers and users' own tools do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

// The real executable with its standard input and output on pipes held by the test.
class Conversation {
 public:
  explicit Conversation(const std::filesystem::path& data_home) {
    int to_child[2];
    int from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_child[0], STDIN_FILENO);
      ::dup2(from_child[1], STDOUT_FILENO);
      ::unsetenv("DISPLAY");
      ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
      ::execl(KELDO_BINARY, KELDO_BINARY, "--script", "-", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
  }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;
  ~Conversation() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Finish();
    }
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The next line the program writes, or nothing when none comes within 20 seconds (a program
  // that keeps its answer in a buffer never sends it while it waits for the next line).
  std::optional<std::string> Answer() {
    std::string line;
    for (;;) {
      pollfd ready{out_, POLLIN, 0};
      if (::poll(&ready, 1, 20000) != 1) return std::nullopt;
      char c = 0;
      if (::read(out_, &c, 1) != 1) return std::nullopt;
      if (c == '\n') return line;
      line += c;
    }
  }

  // Closes the script and returns the exit code.
  int Finish() {
    ::close(in_);
    ::close(out_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

TEST(ScriptConversation, EachStateIsAnsweredBeforeTheNextLineIsSent) {
  const test_support::TempDir dir;
  Conversation program(dir.path());
  program.Send("state");
  const std::optional<std::string> first = program.Answer();
  ASSERT_TRUE(first) << "no answer to the first state";
  EXPECT_EQ(nlohmann::json::parse(*first)["screen_state"], 0);

  program.Send("press 1000");
  program.Send("state");
  const std::optional<std::string> second = program.Answer();
  ASSERT_TRUE(second) << "no answer to the state after a press";
  EXPECT_EQ(nlohmann::json::parse(*second)["screen_state"], 1);
  EXPECT_EQ(program.Finish(), 0);
}

}  // namespace
