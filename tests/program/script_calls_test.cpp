// Drawing calls are recorded only for a script that writes them: the executable decides before
// it starts, from the whole script when it can be read ahead.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ScriptCalls : public testing::Test {
 protected:
  // Runs a shell command in which BINARY stands for the program, with the data folder in the
  // temporary directory and no display; returns the exit code.
  int Run(std::string command) {
    const std::string binary =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
        KELDO_BINARY;
    command.replace(command.find("BINARY"), 6, binary);
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_.path() / name;
    std::ofstream(path) << text;
    return path;
  }

  nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  }

  test_support::TempDir dir_;
};

TEST_F(ScriptCalls, AFirstCallsLineHasTheFirstPaintHoweverTheScriptIsGiven) {
  const fs::path out = dir_.path() / "calls.json";
  const fs::path script = Write("script.txt", "# the first paint\ncalls " + out.string() + "\n");
  for (const std::string& form :
       {"BINARY --script " + script.string(), "BINARY --script - <" + script.string(),
        "cat " + script.string() + " | BINARY --script -"}) {
    fs::remove(out);
    ASSERT_EQ(Run(form), 0) << form;
    const nlohmann::json groups = ReadJson(out);
    ASSERT_EQ(groups.size(), 1u) << form;
    EXPECT_EQ(groups[0]["window"], "Tarvel 'Keldo' Lottery Analyzer") << form;
    EXPECT_FALSE(groups[0]["calls"].empty()) << form;
  }
}

// Before, every paint was recorded and nothing emptied the record: 2,000 events took the
// program past 80 MB. Without recording it stays near its size at start.
TEST_F(ScriptCalls, AScriptWithoutCallsKeepsItsMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own memory hides the program's";
#endif
  std::string lines;
  for (int round = 0; round < 250; ++round) {
    lines += "press 1000\npress 1017\npress 1018\npress 1013\n";
    lines += "press 1005\nclick 300 20\nclick 300 25\npress 1013\n";
  }
  const fs::path script = Write("long.txt", lines);
  ASSERT_EQ(Run("BINARY --script " + script.string()), 0);
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 40 * 1024) << "peak resident kilobytes";
}

}  // namespace
