#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

// What a run of the real executable gave: its exit code and what it wrote.
struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// The whole text of a file the run wrote (empty when there is none).
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace test_support
