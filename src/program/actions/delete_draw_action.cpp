#include "program/actions/delete_draw_action.h"

#include <system_error>

#include "exchange/draw_deletion.h"

namespace program::actions {
namespace {

Outcome NotDeleted(std::string problem) {
  Outcome outcome = Refused(std::move(problem));
  outcome.closing = exchange::kNothingDeleted;
  return outcome;
}

}  // namespace

Outcome RunDeleteDraw(const DeleteDrawRequest& request, const ActionStore& store) {
  const StorePlace& place = store.place;
  if (!place.file) return NotDeleted("this run keeps no store file to delete a draw from");
  std::error_code error;  // set when the path cannot be looked at; the deletion then says why
  // A mistyped --store would otherwise start a store of the built-in history there.
  if (place.named && !std::filesystem::exists(*place.file, error) && !error) {
    return NotDeleted("there is no store file at " + place.file->string());
  }
  const exchange::DeletionResult result = exchange::DeleteStoredDraw(*place.file, request.day);
  if (!result.ok) return NotDeleted(result.problem);
  Outcome outcome;
  outcome.done = true;
  outcome.summary = LinesOf(result.summary);
  return outcome;
}

}  // namespace program::actions
