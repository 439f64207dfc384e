#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace program {

// The desktop program's options, given when no subcommand is.
struct DesktopOptions {
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<unsigned> seed;
  int scale = 0;  // 0: the largest whole scale that fits the display
  int desktop_width = 640;
  int desktop_height = 480;
};

// Declares the desktop program's options on the program's own parser.
void SetupDesktopOptions(CLI::App& app, DesktopOptions& options);

// The names of those options, which a subcommand refuses when they come before it.
inline constexpr const char* kDesktopOptionNames[] = {"--script", "--scale", "--desktop", "--seed"};

}  // namespace program
