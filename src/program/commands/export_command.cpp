/*
 * Turns the file and format of `export` into an ExportRequest, built by RequestOf only when the
 * chosen closure runs.
 */
#include "program/commands/export_command.h"

#include <memory>
#include <string>

#include "program/commands/option_checks.h"

namespace program {
namespace {

struct ExportOptions {
  std::string file = "-";  // "-" is standard output
  std::string format = "csv";
};

actions::ExportRequest RequestOf(const ExportOptions& options) {
  actions::ExportRequest request;
  // The option's check lets through just "csv" and "json", so whatever is not "json" here is csv.
  request.format =
      options.format == "json" ? exchange::ExportFormat::kJson : exchange::ExportFormat::kCsv;
  // For "-", given or by default, the request's file stays unset, which is how standard output is
  // asked for.
  if (options.file != "-") request.file = options.file;
  return request;
}

}  // namespace

void SetupExportOptions(CLI::App& command, StoreCommand& chosen) {
  auto options = std::make_shared<ExportOptions>();
  command.add_option("FILE", options->file, "The file to write, or - for standard output")
      ->type_name("FILE|-");
  command.add_option("--format", options->format, "csv (the default) or json")
      ->check(OneOf({"csv", "json"}, "csv or json"))
      ->type_name("csv|json");
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      return RunOnCommandLine(RequestOf(*options), context);
    };
  });
}

}  // namespace program
