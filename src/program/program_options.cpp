#include "program/program_options.h"

#include <charconv>
#include <string_view>

namespace program {
namespace {

bool ParseInt(std::string_view text, long long low, long long high, long long* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end && *value >= low && *value <= high;
}

bool ParseSize(std::string_view text, int* width, int* height) {
  std::size_t x = text.find('x');
  long long w = 0;
  long long h = 0;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), 640, 8192, &w) ||
      !ParseInt(text.substr(x + 1), 480, 8192, &h)) {
    return false;
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

}  // namespace

const char kUsage[] =
    "Usage: keldo-analyzer [--scale N] [--desktop WxH] [--seed N]\n"
    "       keldo-analyzer --script FILE|- [--desktop WxH] [--seed N]\n"
    "\n"
    "  --scale N      show every desktop pixel as N by N screen pixels (1..8)\n"
    "  --desktop WxH  desktop size, at least 640x480 (default 640x480)\n"
    "  --seed N       fix the random generator's seed, for reproducible runs\n"
    "  --script FILE  run a script of input events with no display; - reads standard input\n";

std::optional<ProgramOptions> ParseOptions(int argc, char** argv, std::string* error) {
  ProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--script") {
      auto v = value();
      if (!v) return *error = "--script needs a file name, or - for standard input", std::nullopt;
      options.script = std::string(*v);
    } else if (arg == "--seed") {
      auto v = value();
      long long seed = 0;
      if (!v || !ParseInt(*v, 0, 4294967295LL, &seed)) {
        return *error = "--seed needs a whole number from 0 to 4294967295", std::nullopt;
      }
      options.seed = static_cast<unsigned>(seed);
    } else if (arg == "--scale") {
      auto v = value();
      long long scale = 0;
      if (!v || !ParseInt(*v, 1, 8, &scale)) {
        return *error = "--scale needs a whole number from 1 to 8", std::nullopt;
      }
      options.scale = static_cast<int>(scale);
    } else if (arg == "--desktop") {
      auto v = value();
      if (!v || !ParseSize(*v, &options.desktop_width, &options.desktop_height)) {
        return *error = "--desktop needs a size WxH of at least 640x480, such as 1024x768",
               std::nullopt;
      }
    } else {
      *error = "unknown argument \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace program
