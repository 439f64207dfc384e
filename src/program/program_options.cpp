#include "program/program_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>
#include <vector>

#include "exchange/date_form.h"

namespace program {
namespace {

constexpr char kProgramName[] = "keldo-analyzer";
constexpr int kUsageExitCode = 2;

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

// "auto" is 0, which the window takes as the largest scale that fits the display.
std::optional<int> ParseScale(std::string_view text) {
  if (text == "auto") return 0;
  long long scale = 0;
  if (!ParseInt(text, 1, 8, &scale)) return std::nullopt;
  return static_cast<int>(scale);
}

// "A-B" or "A", 1-based columns with A <= B.
bool ParseColumnRange(std::string_view text, int* first, int* last) {
  constexpr long long kMaxColumn = 10000;
  const std::size_t dash = text.find('-');
  long long a = 0;
  long long b = 0;
  if (!ParseInt(text.substr(0, dash), 1, kMaxColumn, &a)) return false;
  b = a;
  if (dash != std::string_view::npos && !ParseInt(text.substr(dash + 1), a, kMaxColumn, &b)) {
    return false;
  }
  *first = static_cast<int>(a);
  *last = static_cast<int>(b);
  return true;
}

std::optional<char> ParseDelimiter(std::string_view text) {
  if (text == "tab" || text == "\\t") return '\t';
  if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') {
    return std::nullopt;
  }
  return text[0];
}

// Values are taken as text and checked after parsing, so that each message says what a good
// value looks like.
struct TextValues {
  std::string script;
  std::string seed;
  std::string scale;
  std::string desktop;
  std::string store;
  std::string report_seed;
  std::string report_picks;
  std::string delimiter;
  std::string date_format;
  std::string date_column;
  std::string number_columns;
};

void AddStoreOption(CLI::App& command, TextValues& text) {
  command
      .add_option("--store", text.store,
                  "The store file to work on, instead of the one in the data folder")
      ->type_name("FILE");
}

CLI::App& AddImportCommand(CLI::App& app, ImportOptions& import, TextValues& text) {
  CLI::App& command = *app.add_subcommand("import", "Add the draws of a CSV file to the store");
  command.add_option("FILE", import.file, "The CSV file of dates and numbers")
      ->required()
      ->type_name("FILE");
  command.add_flag("--dry-run", import.dry_run, "Say what the import would do and write nothing");
  command.add_flag("--replace", import.replace,
                   "Correct the stored draws of days the file gives other numbers for");
  command
      .add_option("--delimiter", text.delimiter,
                  "The field delimiter, one character or \"tab\" (found when not given)")
      ->type_name("C");
  command.add_option("--date-format", text.date_format, exchange::DateFormNames())->type_name("F");
  command.add_option("--date-column", text.date_column, "The column of the date, from 1")
      ->type_name("N");
  command
      .add_option("--number-columns", text.number_columns,
                  "The 20 columns A-B of the numbers, or A for one field holding all 20")
      ->type_name("A-B");
  AddStoreOption(command, text);
  return command;
}

CLI::App& AddExportCommand(CLI::App& app, ExportOptions& export_options, TextValues& text) {
  CLI::App& command = *app.add_subcommand("export", "Write every draw of the store as CSV or JSON");
  command.add_option("FILE", export_options.file, "The file to write, or - for standard output")
      ->type_name("FILE|-");
  command.add_option("--format", export_options.format, "csv (the default) or json")
      ->type_name("csv|json");
  AddStoreOption(command, text);
  return command;
}

CLI::App& AddReportCommand(CLI::App& app, ReportOptions& report_options, TextValues& text) {
  CLI::App& command = *app.add_subcommand(
      "report",
      "Say whether the history shows more than chance, and whether the ratings beat random "
      "picks");
  command.add_flag("--json", report_options.json, "Write the figures as JSON instead of the text");
  command.add_option("--html", report_options.html, "Also write the report as a web page")
      ->type_name("FILE");
  command.add_option("--picks", text.report_picks, "Numbers picked by each rating (default 10)")
      ->type_name("K");
  command.add_option("--seed", text.report_seed, "Fix the seed of the random generator's test")
      ->type_name("N");
  AddStoreOption(command, text);
  return command;
}

void AddDesktopOptions(CLI::App& app, TextValues& text) {
  app.add_option("--script", text.script,
                 "Run a script of input events with no display; - reads standard input")
      ->type_name("FILE|-");
  app.add_option("--scale", text.scale,
                 "Show every desktop pixel as N by N screen pixels (1..8), or auto (the default): "
                 "the largest that fits the display")
      ->type_name("N|auto");
  app.add_option("--desktop", text.desktop, "Desktop size, at least 640x480 (default 640x480)")
      ->type_name("WxH");
  app.add_option("--seed", text.seed, "Fix the random generator's seed, for reproducible runs")
      ->type_name("N");
  AddStoreOption(app, text);
}

bool ParseSeed(const std::string& text, std::optional<unsigned>* seed) {
  long long value = 0;
  if (!ParseInt(text, 0, 4294967295LL, &value)) return false;
  *seed = static_cast<unsigned>(value);
  return true;
}

// Turns the desktop program's text values into options; an empty result means all is well.
std::string CheckDesktopValues(const CLI::App& app, const TextValues& text,
                               ProgramOptions& options) {
  if (app.count("--script") > 0) options.script = text.script;
  if (app.count("--seed") > 0 && !ParseSeed(text.seed, &options.seed)) {
    return "--seed needs a whole number from 0 to 4294967295";
  }
  if (app.count("--scale") > 0) {
    std::optional<int> scale = ParseScale(text.scale);
    if (!scale) return "--scale needs auto or a whole number from 1 to 8";
    options.scale = *scale;
  }
  if (app.count("--desktop") > 0 &&
      !ParseSize(text.desktop, &options.desktop_width, &options.desktop_height)) {
    return "--desktop needs a size WxH of at least 640x480, such as 1024x768";
  }
  return {};
}

std::string CheckImportValues(const CLI::App& command, const TextValues& text,
                              ImportOptions& import) {
  exchange::LayoutChoices& choices = import.choices;
  if (command.count("--delimiter") > 0) {
    choices.delimiter = ParseDelimiter(text.delimiter);
    if (!choices.delimiter) return "--delimiter needs one character, such as ; or \"tab\"";
  }
  if (command.count("--date-format") > 0) {
    choices.date_form = exchange::DateFormNamed(text.date_format);
    if (!choices.date_form) return "--date-format needs one of " + exchange::DateFormNames();
  }
  if (command.count("--date-column") > 0) {
    long long column = 0;
    if (!ParseInt(text.date_column, 1, 10000, &column)) {
      return "--date-column needs a column number from 1";
    }
    choices.date_column = static_cast<int>(column);
  }
  if (command.count("--number-columns") > 0) {
    int first = 0;
    int last = 0;
    if (!ParseColumnRange(text.number_columns, &first, &last)) {
      return "--number-columns needs columns A-B from 1, such as 2-21, or one column A";
    }
    choices.first_number_column = first;
    choices.last_number_column = last;
  }
  return {};
}

std::string CheckExportValues(const ExportOptions& export_options) {
  if (export_options.format != "csv" && export_options.format != "json") {
    return "--format needs csv or json";
  }
  return {};
}

std::string CheckReportValues(const CLI::App& command, const TextValues& text,
                              ReportOptions& report_options) {
  if (command.count("--seed") > 0 && !ParseSeed(text.report_seed, &report_options.seed)) {
    return "--seed needs a whole number from 0 to 4294967295";
  }
  long long picks = report_options.picks;
  if (command.count("--picks") > 0 && !ParseInt(text.report_picks, 1, 69, &picks)) {
    return "--picks needs a whole number from 1 to 69";
  }
  report_options.picks = static_cast<int>(picks);
  return {};
}

// An empty name (an unset variable in a user's script) would otherwise mean the data folder's
// store, so an import meant for another file would change the user's own draws.
bool StoreGivenEmpty(const CLI::App& app, const TextValues& text) {
  if (!text.store.empty()) return false;
  if (app.count("--store") > 0) return true;
  for (const CLI::App* command : app.get_subcommands()) {
    if (command->count("--store") > 0) return true;
  }
  return false;
}

// Desktop options before a subcommand would be silently ignored; say so instead.
// A command with an option of the same name (report's --seed) takes it only after its name.
std::string CheckNoDesktopOptions(const CLI::App& app, const CLI::App& command) {
  for (const char* name : {"--script", "--scale", "--desktop", "--seed"}) {
    if (app.count(name) == 0) continue;
    if (command.get_option_no_throw(name) != nullptr) {
      return std::string(name) + " goes after the command's name: keldo-analyzer " +
             command.get_name() + " " + name + " ...";
    }
    return std::string(name) + " is for the desktop program, not " + command.get_name();
  }
  return {};
}

ParsedCommandLine Printed(std::string output) {
  ParsedCommandLine parsed;
  parsed.output = std::move(output);
  return parsed;
}

ParsedCommandLine UsageError(const std::string& message, const CLI::App& app) {
  ParsedCommandLine parsed;
  parsed.exit_code = kUsageExitCode;
  parsed.error = std::string(kProgramName) + ": " + message + "\n\n" + app.help();
  return parsed;
}

}  // namespace

std::string VersionText() { return std::string(kProgramName) + " " + KELDO_VERSION; }

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ProgramOptions options;
  TextValues text;
  CLI::App app(
      VersionText() + ": looks at the history of a daily lottery of 20 numbers from 1 to 70.",
      kProgramName);
  app.set_version_flag("--version", VersionText(), "Print the program's name and version and exit");
  app.require_subcommand(0, 1);
  AddDesktopOptions(app, text);
  CLI::App& import_command = AddImportCommand(app, options.import, text);
  CLI::App& export_command = AddExportCommand(app, options.export_options, text);
  CLI::App& report_command = AddReportCommand(app, options.report_options, text);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Printed(app.help());
  } catch (const CLI::CallForVersion& version) {
    return Printed(std::string(version.what()) + "\n");
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what(), app);
  }

  std::string problem = CheckDesktopValues(app, text, options);
  if (import_command.parsed()) {
    options.command = Command::kImport;
    if (problem.empty()) problem = CheckNoDesktopOptions(app, import_command);
    if (problem.empty()) problem = CheckImportValues(import_command, text, options.import);
  } else if (export_command.parsed()) {
    options.command = Command::kExport;
    if (problem.empty()) problem = CheckNoDesktopOptions(app, export_command);
    if (problem.empty()) problem = CheckExportValues(options.export_options);
  } else if (report_command.parsed()) {
    options.command = Command::kReport;
    if (problem.empty()) problem = CheckNoDesktopOptions(app, report_command);
    if (problem.empty()) problem = CheckReportValues(report_command, text, options.report_options);
  }
  if (problem.empty() && StoreGivenEmpty(app, text)) problem = "--store needs the name of a file";
  if (!problem.empty()) return UsageError(problem, app);
  if (!text.store.empty()) options.store = text.store;
  ParsedCommandLine parsed;
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace program
