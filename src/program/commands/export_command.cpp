/*
 * Writes the stored draws as CSV or JSON to a file or to standard output. Parsing only records the
 * run in `chosen`; the store is read when that is called.
 */
#include "program/commands/export_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "data/user_file.h"
#include "exchange/current_store.h"
#include "exchange/draw_export.h"
#include "program/commands/option_checks.h"

namespace program {

CLI::App& SetupExportCommand(CLI::App& app, StoreCommand& chosen) {
  // Shared with the callback, because the parser fills these fields after this function has
  // returned.
  auto options = std::make_shared<ExportOptions>();
  CLI::App& command = *app.add_subcommand("export", "Write every draw of the store as CSV or JSON");
  command.add_option("FILE", options->file, "The file to write, or - for standard output")
      ->type_name("FILE|-");
  command.add_option("--format", options->format, "csv (the default) or json")
      ->check(OneOf({"csv", "json"}, "csv or json"))
      ->type_name("csv|json");
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) { return RunExport(*options, context); };
  });
  return command;
}

int RunExport(const ExportOptions& options, const StoreCommandContext& context) {
  if (RefuseMissingNamedStore(context)) return 1;
  std::string error;
  std::optional<data::DrawStore> store = exchange::ReadCurrentStore(context.store_path, &error);
  if (!store) return Failed(context.err, error);
  // Anything but "json" means CSV; the option's validator lets only the two names through.
  const exchange::ExportFormat format =
      options.format == "json" ? exchange::ExportFormat::kJson : exchange::ExportFormat::kCsv;
  // The text is complete before the target is touched, so a store that cannot be read leaves an
  // existing file alone.
  const std::string text = exchange::ExportDraws(*store, format);
  if (options.file == "-") {
    // Flushed first, so that the test below also sees an error of the final write.
    context.out << text << std::flush;
    return context.out ? 0 : Failed(context.err, "could not write the draws to standard output");
  }
  if (!data::WriteUserFile(options.file, text, &error)) return Failed(context.err, error);
  return 0;
}

}  // namespace program
