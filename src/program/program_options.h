#pragma once

#include <optional>
#include <string>

namespace program {

struct ProgramOptions {
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<unsigned> seed;
  int scale = 1;
  int desktop_width = 640;
  int desktop_height = 480;
  bool help = false;
};

// Parses the command line. On a bad argument returns nothing and says why in `error`.
std::optional<ProgramOptions> ParseOptions(int argc, char** argv, std::string* error);

extern const char kUsage[];

}  // namespace program
