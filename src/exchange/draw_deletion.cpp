/*
 * Deletes one day's draw by handing UpdateStoreFile a callback that works on the store it found,
 * then turns the outcome into text for the caller. The callback either refuses with a reason, or
 * keeps a copy and returns the changed store to be written. What it learns about the copy comes
 * out through two captured locals, which the code after the update uses to drop the copy or to
 * name it in the summary.
 */
#include "exchange/draw_deletion.h"

#include "data/calendar.h"
#include "data/grouped_number.h"
#include "data/write_target.h"
#include "exchange/import_backup.h"

namespace exchange {
DeletionResult DeleteStoredDraw(const std::filesystem::path& store, int day) {
  DeletionResult result;
  std::optional<KeptImportBackup> backup;
  bool backup_of_nothing = false;  // there was no store file: the copy stands for the built-in
  const data::StoreFileUpdate update =
      data::UpdateStoreFile(store, [&](const data::StoreOnDisk& found) {
        data::DrawStore updated = found.store;
        std::string problem;
        // The deletion is tried first because it is the cheapest refusal: a day it can't delete
        // ends here, before any copy is made.
        if (!updated.DeleteDrawOnDay(day, &problem)) return data::StoreChange::Refuse(problem);
        // A copy is kept only for a write that the rule lets go ahead.
        if (!data::FindWriteTarget(store, data::WriteRules{.in_place = false}, &problem)) {
          return data::StoreChange::Refuse(problem);
        }
        // An Undo names what it undoes from the copy's note. Without a store file the copy is
        // one of no bytes, so that an Undo brings the built-in history back.
        backup = KeepImportBackup(store, &problem,
                                  "the deletion of the draw of " + data::PlainDateText(day));
        if (!backup) return data::StoreChange::Refuse(problem);
        // Noted now, because a successful write creates the file and `update.now` then no longer
        // shows that it was absent.
        backup_of_nothing = !found.version.present();
        return data::StoreChange::Write(
            std::move(updated),
            data::StoreLogEntry{.kind = "delete",
                                .what = "deleted the draw of " + data::PlainDateText(day)});
      });
  result.now = update.now;
  // Ends in a line break so that it can stand in front of a problem or a summary; empty when
  // nothing was moved aside.
  const std::string damaged = update.damaged_moved_aside
                                  ? "The store file was damaged and is kept as " +
                                        update.damaged_moved_aside->string() +
                                        "; the program uses its built-in history.\n"
                                  : "";
  switch (update.result) {
    case data::StoreFileUpdate::Result::kFailed:
      // The update can fail after the callback kept its copy, which would then stand for a
      // deletion that never happened.
      if (backup) DiscardImportBackup(backup->path);
      result.problem = damaged + update.message;
      return result;
    // Each refusal in the callback returns before a copy is held, so there is none to drop here.
    case data::StoreFileUpdate::Result::kNotWritten:
      result.problem = damaged + update.message;
      return result;
    case data::StoreFileUpdate::Result::kWritten:
      break;
  }
  result.ok = true;
  const data::DrawStore& now = update.now.store;
  result.summary = damaged + "Deleted the draw of " + data::PlainDateText(day) + ". The store " +
                   store.string() + " now holds " + data::GroupedNumber(now.total_draws()) +
                   " draws, from " + data::PlainDateText(now.first_day()) + " to " +
                   data::PlainDateText(now.last_day()) + ".";
  // Without a store file before, the copy holds no bytes, so the summary tells of the built-in
  // history instead of naming it.
  if (backup && !backup_of_nothing) {
    result.summary += "\nThe store before the deletion is kept as " + backup->path.string() + ".";
    if (backup->pruned > 0) {
      result.summary += "\nOlder copies from before imports were removed (" +
                        std::to_string(backup->pruned) + "): the last " +
                        std::to_string(kKeptImportBackups) + " are kept.";
    }
  } else {
    result.summary +=
        "\nThere was no store file before: the built-in history became your own history.";
  }
  if (!update.warning.empty()) result.summary += "\n" + update.warning;
  return result;
}

}  // namespace exchange
