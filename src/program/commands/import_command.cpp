/*
 * Collects the options of `import` and hands them to the importer as one request, then passes its
 * summary, errors and verdict on to the caller. Parsing fills the options and leaves a closure in
 * `chosen`, which does the import when it is called. Layout choices not given on the command line
 * stay as LayoutChoices starts them. The one test made here before the importer runs is for the
 * folder of a store the user named.
 */
#include "program/commands/import_command.h"

#include <memory>
#include <ostream>

#include "exchange/date_form.h"
#include "exchange/draw_import.h"
#include "program/commands/option_checks.h"

namespace program {
namespace {

// The folder of a store file named on the command line is the user's to provide: making it
// would quietly put the draws under a mistyped name. Only the data folder is made when missing.
bool NamedStoreFolderMissing(const StoreCommandContext& context) {
  // A bare file name such as draws.dat has no folder part: it lies in the current folder and there
  // is nothing to look for.
  if (!context.store_named || !context.store_path.has_parent_path()) return false;
  std::error_code error;  // set when the folder cannot be looked at; the import then says why
  // A folder that is merely absent sets no error, so true means it was looked for and not found.
  // When the look itself fails the answer is false and the import goes ahead.
  return !std::filesystem::exists(context.store_path.parent_path(), error) && !error;
}

// An empty text tells the parser that the value is good; any other text is the failure message,
// here with the accepted names listed.
CLI::Validator DateFormName() {
  return CLI::Validator(
      [](std::string& value) {
        return exchange::DateFormNamed(value) ? std::string()
                                              : "needs one of " + exchange::DateFormNames();
      },
      "");
}

}  // namespace

CLI::App& SetupImportCommand(CLI::App& app, StoreCommand& chosen) {
  auto options = std::make_shared<ImportOptions>();
  // Refers into the shared options, not to a local. The setters below hold it by reference, and
  // the callback's copy of the pointer keeps it valid while the parser lives.
  exchange::LayoutChoices& choices = options->choices;
  CLI::App& command = *app.add_subcommand("import", "Add the draws of a CSV file to the store");
  command.add_option("FILE", options->file, "The CSV file of dates and numbers")
      ->required()
      ->type_name("FILE");
  command.add_flag("--dry-run", options->dry_run, "Say what the import would do and write nothing");
  command.add_flag("--replace", options->replace,
                   "Correct the stored draws of days the file gives other numbers for");
  command.add_flag("--start-over", options->start_over,
                   "Replace every stored draw by the file's, keeping the store before aside");
  // A transform, so that "tab" has become the one tab character before the setter takes the first
  // character of the value.
  command
      .add_option_function<std::string>(
          "--delimiter", [&choices](const std::string& value) { choices.delimiter = value[0]; },
          "The field delimiter, one character or \"tab\" (found when not given)")
      ->transform(FieldDelimiter())
      ->type_name("C");
  command
      .add_option_function<std::string>(
          "--date-format",
          [&choices](const std::string& value) {
            // DateFormName has already refused unknown names, so the lookup finds a form here.
            choices.date_form = exchange::DateFormNamed(value);
          },
          exchange::DateFormNames())
      ->check(DateFormName())
      ->type_name("F");
  command
      .add_option_function<int>(
          "--date-column", [&choices](const int& column) { choices.date_column = column; },
          "The column of the date, from 1")
      ->check(WholeNumberIn(1, 10000, "a column number from 1"))
      ->type_name("N");
  command
      .add_option_function<std::string>(
          "--number-columns",
          [&choices](const std::string& value) {
            // 2-21 gives 2 and 21. A lone 5 gives 5 and 5, and equal columns are how one field
            // with all the numbers is told. ColumnRange tests order and bounds but not that the
            // range spans 20 columns.
            const NumberPair columns = SplitPair(value, '-');
            choices.first_number_column = columns.first;
            choices.last_number_column = columns.second;
          },
          "The 20 columns A-B of the numbers, or A for one field holding all 20")
      ->check(ColumnRange())
      ->type_name("A-B");
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) { return RunImport(*options, context); };
  });
  return command;
}

int RunImport(const ImportOptions& options, const StoreCommandContext& context) {
  // Comes before the importer is called, so that a mistyped folder changes nothing; a dry run is
  // refused in the same way.
  if (NamedStoreFolderMissing(context)) {
    return Failed(context.err,
                  "the folder " + context.store_path.parent_path().string() +
                      " of the store file does not exist; make it first or give another "
                      "--store\nNothing was imported: the store is as it was.");
  }
  const exchange::ImportResult result =
      exchange::ImportDraws(exchange::ImportRequest{.file = options.file,
                                                    .store = context.store_path,
                                                    .choices = options.choices,
                                                    .replace = options.replace,
                                                    .start_over = options.start_over,
                                                    .dry_run = options.dry_run});
  // The summary is flushed first so that it stands above the errors when both streams go to one
  // terminal. Both are written whether or not the import succeeded.
  context.out << result.summary << std::flush;
  context.err << result.errors;
  return result.ok ? 0 : 1;
}

}  // namespace program
