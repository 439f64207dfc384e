#pragma once

#include <optional>
#include <string>

#include "exchange/draw_file_layout.h"

namespace program {

// What the command line asks for: the desktop program (or a script run) when no subcommand is
// given, else one of the commands that work on the store file without a window.
enum class Command { kDesktop, kImport, kExport, kReport };

struct ImportOptions {
  std::string file;
  bool dry_run = false;
  bool replace = false;
  exchange::LayoutChoices choices;  // columns from 1
};

struct ExportOptions {
  std::string file = "-";  // "-" is standard output
  std::string format = "csv";
};

struct ReportOptions {
  bool json = false;                // the figures as JSON instead of the summary
  std::optional<std::string> html;  // a page to write beside the summary
  int picks = 10;
  std::optional<unsigned> seed;  // of the random generator; else the program's own seed
};

struct ProgramOptions {
  Command command = Command::kDesktop;
  std::optional<std::string> store;   // another store file than the data folder's
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<unsigned> seed;
  int scale = 0;  // 0: the largest whole scale that fits the display
  int desktop_width = 640;
  int desktop_height = 480;
  ImportOptions import;
  ExportOptions export_options;
  ReportOptions report_options;
};

// The outcome of reading the command line: either options to run with, or an exit code with the
// text to print (help or version on standard output, a message and the usage on standard error).
struct ParsedCommandLine {
  std::optional<ProgramOptions> options;
  int exit_code = 0;
  std::string output;
  std::string error;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// "keldo-analyzer 1.2.3", from the version of the build's project.
std::string VersionText();

}  // namespace program
