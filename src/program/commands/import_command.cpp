/*
 * Declares the options of `import` and `update`, both of which write straight into a shared
 * request that the chosen closure later runs unchanged. Values are checked by validators while
 * parsing, and the rules between the options of `import` are tested in its callback, once they are
 * all known. Both commands take --ca-file through AddFetchOptions.
 */
#include "program/commands/import_command.h"

#include <memory>
#include <ostream>

#include "data/date_form.h"
#include "program/commands/option_checks.h"

namespace program {
namespace {

CLI::Validator DateFormName() {
  return CLI::Validator(
      [](std::string& value) {
        // An empty text means accepted, as the parser's validators have it; any other text is the
        // failure message.
        return exchange::DateFormNamed(value) ? std::string()
                                              : "needs one of " + exchange::DateFormNames();
      },
      "");
}

}  // namespace

void SetupImportOptions(CLI::App& command, StoreCommand& chosen) {
  auto request = std::make_shared<actions::ImportRequest>();
  // A reference into the shared request, which the lambdas below use without owning it. It stays
  // valid because the command's callback holds the request.
  exchange::LayoutChoices& choices = request->choices;
  command
      .add_option_function<std::string>(
          "FILE", [request](const std::string& file) { request->file = file; },
          "The CSV file of dates and numbers, or its https:// address")
      ->type_name("FILE");
  command.add_flag("--dry-run", request->dry_run, "Say what the import would do and write nothing");
  // Kept in a variable so that --keep-mine can exclude it: both write request->differing, and with
  // the two together the one handled last would win.
  CLI::Option* replace = command.add_flag_callback(
      "--replace", [request] { request->differing = exchange::DifferingDays::kTakeTheFiles; },
      "Take the file's numbers for the days it gives other numbers for than the store");
  command
      .add_flag_callback(
          "--keep-mine", [request] { request->differing = exchange::DifferingDays::kKeepMine; },
          "Keep the store's numbers for the days the file gives others for, and import the rest")
      ->excludes(replace);
  command.add_flag("--start-over", request->start_over,
                   "Replace every stored draw by the file's, keeping the store before aside");
  // The transform runs before this function, so "tab" has already become the one tab character and
  // value[0] is the whole delimiter.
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
            // The check has accepted the name before this runs, so the lookup finds a form.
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
            // Relies on ColumnRange having accepted the text. For "3-22" the pair is 3 and 22,
            // which are twenty columns with both ends counted.
            const NumberPair columns = SplitPair(value, '-');
            choices.first_number_column = columns.first;
            choices.last_number_column = columns.second;
          },
          "The 20 columns A-B of the numbers, or A for one field holding all 20")
      ->check(ColumnRange())
      ->type_name("A-B");
  AddFetchOptions(command, request->ca_file);
  command.add_flag("--remember", request->remember,
                   "Keep the address for \"update\", which fetches it again");
  command.add_flag("--log", request->show_log,
                   "List the store's changes: when, what, from where, and what they did");
  CLI::Option* undo = command.add_flag("--undo", request->undo,
                                       "Put back the store as it was before the last import");
  // Runs once this command's options are parsed. The errors thrown here are the parser's own
  // kinds, so they end as usage errors, and `chosen` is not set.
  command.callback([request, &chosen, &command, undo] {
    // FILE cannot simply be marked as required, because --log and --undo work without it.
    if (request->file.empty() && !request->show_log && !request->undo) {
      throw CLI::RequiredError("FILE");
    }
    // An Undo takes no file and none of the import's options.
    if (request->undo && !command
                              .get_options([undo](const CLI::Option* option) {
                                // Picks the options that were given, other than --undo itself and
                                // --store, which says where to undo. `import --undo` leaves none
                                // and passes; `import --undo --dry-run` leaves one and is refused,
                                // and so is a FILE, which counts as an option too.
                                return option != undo && option->count() > 0 &&
                                       option->get_name() != "--store";
                              })
                              .empty()) {
      throw CLI::ValidationError("--undo", "takes no file and no other option of import");
    }
    chosen = [request](const StoreCommandContext& context) {
      return RunOnCommandLine(*request, context);
    };
  });
}

// Has no FILE to ask for and no rules between options, so its callback only passes the request on.
void SetupUpdateOptions(CLI::App& command, StoreCommand& chosen) {
  auto request = std::make_shared<actions::UpdateRequest>();
  command.add_flag("--dry-run", request->dry_run, "Say what the update would do and write nothing");
  AddFetchOptions(command, request->ca_file);
  command.callback([request, &chosen] {
    chosen = [request](const StoreCommandContext& context) {
      return RunOnCommandLine(*request, context);
    };
  });
}

// Keeps a reference to `ca_file` until parsing is done, so the path must outlive this call. Both
// callers pass a field of a request that their callback holds.
void AddFetchOptions(CLI::App& command, std::filesystem::path& ca_file) {
  command
      .add_option_function<std::string>(
          "--ca-file", [&ca_file](const std::string& file) { ca_file = file; },
          "Trust the certificates in this file for the fetch, instead of the system's")
      ->check(NonEmptyName())
      ->type_name("FILE");
}

}  // namespace program
