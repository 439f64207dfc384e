#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace test_support {

// One copy running a script from standard input, fed in parts, so that a test decides when
// each part runs relative to other copies.
class RunningCopy {
 public:
  RunningCopy(const std::filesystem::path& data_home, const std::filesystem::path& dir,
              const std::string& name)
      : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
    const std::string command = "env -u DISPLAY XDG_DATA_HOME=" + data_home.string() + " " +
                                KELDO_BINARY + " --script - >" + out_.string() + " 2>" +
                                err_.string();
    pipe_ = ::popen(command.c_str(), "w");
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;
  ~RunningCopy() {
    if (pipe_ != nullptr) Finish();
  }

  // Sends lines and waits until the copy has run them: it writes `marker` after them.
  void RunAndWait(const std::string& lines, const std::filesystem::path& marker) {
    Send(lines + "calls " + marker.string() + "\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(std::filesystem::exists(marker)) << ReadWholeFile(err_);
  }

  void Send(const std::string& lines) {
    std::fputs(lines.c_str(), pipe_);
    std::fflush(pipe_);
  }

  // Closes the script and returns the exit code.
  int Finish() {
    const int status = ::pclose(pipe_);
    pipe_ = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string out() const { return ReadWholeFile(out_); }
  std::string err() const { return ReadWholeFile(err_); }

 private:
  static std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path out_;
  std::filesystem::path err_;
  FILE* pipe_ = nullptr;
};

}  // namespace test_support
