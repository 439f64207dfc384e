/*
 * Brings draws into the store file from a local file, a web address or bytes already fetched, and
 * also undoes the last import, lists the change log and repeats an import from the kept address.
 * An update is turned into an import request and runs through the same path, as does an undo asked
 * for through an import. Around each change the draws are read before and after, so that the
 * summary can tell about the user's tickets. Remembering the address comes last, once the import
 * has succeeded.
 */
#include "program/actions/import_action.h"

#include "data/results_source.h"
#include "data/store_log.h"
#include "exchange/current_store.h"
#include "exchange/draw_import.h"
#include "exchange/import_undo.h"
#include "fetch/web_address.h"
#include "tickets/ledger_files.h"
#include "tickets/store_ledger.h"

namespace program::actions {
namespace {

namespace fs = std::filesystem;

// The folder of a store file the user named is the user's to provide: making it would quietly
// put the draws under a mistyped name. Only the data folder is made when missing.
bool NamedStoreFolderMissing(const StorePlace& place) {
  // The caller must have made sure that `place.file` is set. A bare file name such as "draws.bin"
  // has no parent path and lies in the current folder, so there is no folder to miss.
  if (!place.named || !place.file->has_parent_path()) return false;
  std::error_code error;  // set when the folder cannot be looked at; the import then says why
  return !fs::exists(place.file->parent_path(), error) && !error;
}

constexpr const char* kNothingImported = "Nothing was imported: the store is as it was.";

Outcome NotImported(std::string problem) {
  Outcome outcome = Refused(std::move(problem));
  outcome.closing = kNothingImported;
  return outcome;
}

// The store's change log, oldest first, its fields apart by two spaces.
Outcome StoreLogOutcome(const fs::path& store) {
  // An empty log is a success with a summary line; a log with entries goes into the document
  // instead, so just one of the two is filled.
  std::vector<std::string> lines;
  std::string error;
  if (!data::ReadStoreLog(store, &lines, &error)) return Refused(error);
  Outcome outcome;
  outcome.done = true;
  if (lines.empty()) {
    outcome.summary.push_back("No change of the store " + store.string() + " is logged yet.");
    return outcome;
  }
  for (std::string& line : lines) {
    // The search resumes at the spot just replaced, which now holds spaces, so it cannot find the
    // same tab again. Two tabs in a row, around an empty field, become four spaces.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab)) {
      line.replace(tab, 1, "  ");
    }
    outcome.document += line + "\n";
  }
  return outcome;
}

// The import's file from the web: its bytes, named by the address as messages show it.
std::optional<exchange::ImportRequest> Fetched(const std::string& text,
                                               const std::filesystem::path& ca_file,
                                               const fetch::FetchProgress& progress,
                                               std::string* problem) {
  // Returning no request means `problem` holds the reason, be it an address that cannot be read or
  // a fetch that failed.
  const std::optional<fetch::WebAddress> address = fetch::ReadWebAddress(text, problem);
  if (!address) return std::nullopt;
  fetch::FetchRequest fetch_request;
  fetch_request.address = *address;
  fetch_request.ca_file = ca_file;
  fetch_request.progress = progress;
  fetch::FetchResult fetched = fetch::FetchResultsFile(fetch_request);
  if (!fetched.ok) {
    *problem = fetched.message;
    return std::nullopt;
  }
  exchange::ImportRequest import;
  import.file = address->Shown();
  import.bytes = std::move(fetched.body);
  return import;
}

// Carries over both good and failed results: the errors and the count of differing days must reach
// the caller even when `ok` is false, so that it can ask which numbers to keep.
Outcome Imported(const exchange::ImportResult& result) {
  Outcome outcome;
  outcome.done = result.ok;
  outcome.summary = LinesOf(result.summary);
  outcome.errors = LinesOf(result.errors);
  outcome.differing_days = result.differing_days;
  // `front()` needs at least one line, and any text that is not empty gives one; an empty closing
  // has none and is skipped.
  if (!result.closing.empty()) outcome.closing = LinesOf(result.closing).front();
  return outcome;
}

// The draws before an import, read only when the store keeps tickets to tell about afterwards.
std::optional<data::DrawStore> DrawsBefore(bool dry_run, const fs::path& store) {
  std::error_code error;
  // A dry run changes no draws, so there would be nothing to compare. If the tickets file cannot
  // be looked at, it counts as absent and the ticket line is left out without stopping the import.
  if (dry_run || !fs::exists(tickets::TicketsFileOf(store), error)) return std::nullopt;
  std::string problem;
  return exchange::ReadCurrentStore(store, &problem);
}

// "Your tickets: ..." when the import changed draws a ticket plays.
std::optional<std::string> TicketsLine(const data::DrawStore& before, const fs::path& store) {
  std::string problem;
  // The change is already in the store at this point, so a failed second reading just drops the
  // ticket line and does not turn the outcome into a failure.
  const std::optional<data::DrawStore> after = exchange::ReadCurrentStore(store, &problem);
  if (!after) return std::nullopt;
  return tickets::NewDrawsLine(store, before, *after);
}

}  // namespace

Outcome RunUndoImport(const UndoImportRequest& /*request*/, const ActionStore& store) {
  if (!store.place.file) return Refused("This run keeps no store file, so nothing can be undone.");
  // Must come before the undo, which replaces the store these draws are read from. An undo has no
  // dry run, hence the fixed `false`.
  const std::optional<data::DrawStore> before = DrawsBefore(false, *store.place.file);
  const exchange::UndoResult undone = exchange::UndoLastImport(*store.place.file);
  if (!undone.undone) return Refused(undone.message);
  Outcome outcome;
  outcome.done = true;
  outcome.summary = {undone.message};
  if (before) {
    if (std::optional<std::string> line = TicketsLine(*before, *store.place.file)) {
      outcome.summary.push_back(std::move(*line));
    }
  }
  return outcome;
}

Outcome RunImport(const ImportRequest& request, const ActionStore& store) {
  const StorePlace& place = store.place;
  if (!place.file) return Refused("This run keeps no store file, so nothing can be imported.");
  // The log and the undo are answered before any test of `file`, which they do not use. When both
  // are asked for, the log wins and nothing is undone.
  if (request.show_log) return StoreLogOutcome(*place.file);
  if (request.undo) return RunUndoImport(UndoImportRequest{}, store);
  // Tested before any fetch, so a mistyped store path costs no download.
  if (NamedStoreFolderMissing(place)) {
    return NotImported("the folder " + place.file->parent_path().string() +
                       " of the store file does not exist; make it first or give another "
                       "--store");
  }
  // Bytes in hand are used as they are, even when `file` holds an address; it then serves only as
  // their name.
  const bool from_web = !request.bytes && fetch::LooksLikeAddress(request.file.string());
  if (request.remember && !from_web) {
    return NotImported("--remember keeps a web address for update, and " + request.file.string() +
                       " is a file");
  }
  exchange::ImportRequest import;
  import.file = request.file;
  if (request.bytes) {
    import.bytes = *request.bytes;
  } else if (from_web) {
    std::string problem;
    std::optional<exchange::ImportRequest> fetched =
        Fetched(request.file.string(), request.ca_file, request.progress, &problem);
    // A failed fetch ends here, before the store is touched, so the closing words that nothing was
    // imported hold.
    if (!fetched) return NotImported(problem);
    import = std::move(*fetched);
  }
  import.store = *place.file;
  import.choices = request.choices;
  import.differing = request.differing;
  import.start_over = request.start_over;
  import.dry_run = request.dry_run;
  import.log_kind = request.log_kind;
  // Read before the import runs, because afterwards the file no longer shows which draws were
  // there.
  const std::optional<data::DrawStore> before = DrawsBefore(request.dry_run, *place.file);
  Outcome outcome = Imported(exchange::ImportDraws(import));
  if (outcome.done && before) {
    if (const std::optional<std::string> line = TicketsLine(*before, *place.file)) {
      outcome.summary.push_back(*line);
    }
  }
  // A failed import or a dry run keeps no address, so `update` never gets one from an import that
  // did not go through.
  if (outcome.done && request.remember && !request.dry_run) {
    std::string error;
    if (data::RememberResultsSource(*place.file, request.file.string(), &error)) {
      outcome.summary.push_back("The address is kept for this store: \"update\" fetches it again.");
    } else {
      // The draws are in the store by now, so failing to keep the address adds a line and leaves
      // the import done.
      outcome.summary.push_back("The address could not be kept: " + error);
    }
  }
  return outcome;
}

Outcome RunUpdate(const UpdateRequest& request, const ActionStore& store) {
  const StorePlace& place = store.place;
  if (!place.file) return Refused("This run keeps no store file, so nothing can be updated.");
  std::string error;
  const std::optional<std::string> address = data::RememberedResultsSource(*place.file, &error);
  if (!address) {
    // A missing address has two causes: with an error text, the kept address could not be read;
    // without one, none was ever kept, and the user is told how to keep one.
    if (!error.empty()) return NotImported(error);
    return NotImported(
        "no results address is kept for this store: import one first with "
        "import URL --remember");
  }
  // Fields not set here keep their defaults: days with differing numbers are refused, the store is
  // not started over, and `remember` stays off because the address is kept already.
  ImportRequest import;
  import.file = *address;
  import.ca_file = request.ca_file;
  import.dry_run = request.dry_run;
  import.progress = request.progress;
  import.log_kind = "update";
  return RunImport(import, store);
}

}  // namespace program::actions
