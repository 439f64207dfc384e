/*
 * Makes the text of the store's draws once and either hands it back as the document or writes it
 * to the named file, leaving the document empty.
 */
#include "program/actions/export_action.h"

#include "data/user_file.h"

namespace program::actions {

Outcome RunExport(const ExportRequest& request, const ActionStore& store) {
  std::string text = exchange::ExportDraws(*store.draws, request.format);
  Outcome outcome;
  if (!request.file) {
    outcome.document = std::move(text);
  } else if (std::string error; !data::WriteUserFile(*request.file, text, &error)) {
    return Refused(error);
  }
  outcome.done = true;
  return outcome;
}

}  // namespace program::actions
