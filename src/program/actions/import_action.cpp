#include "program/actions/import_action.h"

#include "exchange/draw_import.h"

namespace program::actions {
namespace {

namespace fs = std::filesystem;

// The folder of a store file the user named is the user's to provide: making it would quietly
// put the draws under a mistyped name. Only the data folder is made when missing.
bool NamedStoreFolderMissing(const StorePlace& place) {
  if (!place.named || !place.file->has_parent_path()) return false;
  std::error_code error;  // set when the folder cannot be looked at; the import then says why
  return !fs::exists(place.file->parent_path(), error) && !error;
}

}  // namespace

Outcome RunImport(const ImportRequest& request, const ActionStore& store) {
  const StorePlace& place = store.place;
  if (!place.file) return Refused("This run keeps no store file, so nothing can be imported.");
  if (NamedStoreFolderMissing(place)) {
    Outcome outcome = Refused("the folder " + place.file->parent_path().string() +
                              " of the store file does not exist; make it first or give another "
                              "--store");
    outcome.closing = "Nothing was imported: the store is as it was.";
    return outcome;
  }
  const exchange::ImportResult result =
      exchange::ImportDraws(exchange::ImportRequest{.file = request.file,
                                                    .store = *place.file,
                                                    .choices = request.choices,
                                                    .differing = request.differing,
                                                    .start_over = request.start_over,
                                                    .dry_run = request.dry_run});
  Outcome outcome;
  outcome.done = result.ok;
  outcome.summary = LinesOf(result.summary);
  outcome.errors = LinesOf(result.errors);
  if (!result.closing.empty()) outcome.closing = LinesOf(result.closing).front();
  return outcome;
}

}  // namespace program::actions
