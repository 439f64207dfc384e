#include "app/store_keeper.h"

#include "data/calendar.h"
#include "data/same_day_record.h"
#include "data/store_file_update.h"
#include "exchange/draw_deletion.h"

namespace app {

namespace {

constexpr const char* kOnShippedDraws = "The program runs on the draws it was shipped with.";

// The slot for a new draw has no stored day, so its day is the one picked. A correction's day is
// looked up in the store the user was looking at, not in the one found on disk.
std::string EntryDay(const data::DrawStore& shown, int record, int new_day) {
  return data::DateText(record == data::DrawStore::kNewDrawSlot
                            ? new_day
                            : shown.DayOfDraw(shown.DrawOfRecord(record)));
}

// A new draw goes on the day the user picked; a correction replaces the record's numbers.
bool StoreEntry(data::DrawStore& store, int record, int new_day, const data::Draw& draw,
                const data::Bonus& bonus, std::string* problem) {
  if (record == data::DrawStore::kNewDrawSlot) {
    return store.AddDrawOnDay(new_day, draw, problem, bonus);
  }
  return store.StoreDraw(record, draw, problem, bonus);
}

}  // namespace

StoreKeeper::StoreKeeper(std::optional<std::filesystem::path> path, data::ReadFaults read_faults)
    : path_(std::move(path)), read_faults_(read_faults) {}

data::DrawStore StoreKeeper::LoadAtStart(std::string* warning) {
  if (!path_) return data::DrawStore::Shipped();
  data::LoadOutcome outcome = data::LoadStoreFile(*path_, read_faults_);
  switch (outcome.kind) {
    case data::LoadOutcome::Kind::kLoaded:
      // Only a successful load records a version; after the other outcomes version_ keeps its
      // initial value until a save updates it.
      version_ = std::move(outcome.version);
      // The store is a part of `outcome`, which a return does not move by itself; without
      // std::move it would be copied.
      return std::move(*outcome.store);
    case data::LoadOutcome::Kind::kAbsent:
      *warning = outcome.message;
      break;
    case data::LoadOutcome::Kind::kUnreadable:
      // SaveEntry tests this text for emptiness, so the message must not be empty if saving is to
      // stay off.
      saving_off_reason_ = outcome.message;
      *warning = outcome.message + "\n\nThe file was left as it is. " + kOnShippedDraws +
                 " Saving is off until the program is started again, so that the draws in the "
                 "file are never written over. Once the file can be read, start the program "
                 "again to see its draws.";
      break;
    case data::LoadOutcome::Kind::kDamaged: {
      std::string moved_error;
      if (auto moved = data::MoveAsideDamaged(*path_, &moved_error)) {
        *warning = outcome.message + "\n\nThe damaged file was kept as " + moved->string() + ". " +
                   kOnShippedDraws +
                   " Draws you save now go to a new file; the kept one stays "
                   "for you to restore from a copy of your own or to delete.";
      } else {
        // The next save tries again; it never writes over the damaged file.
        *warning = outcome.message + "\n\n" + moved_error + " " + kOnShippedDraws +
                   " The damaged file will be kept aside before anything is saved.";
      }
      break;
    }
  }
  return data::DrawStore::Shipped();
}

StoreKeeper::EntrySave StoreKeeper::DeleteDraw(const data::DrawStore& shown, int day) {
  EntrySave save;
  save.store = shown;
  if (!path_) {
    if (save.store.DeleteDrawOnDay(day, &save.message)) save.result = EntrySave::Result::kSaved;
    return save;
  }
  if (!saving_off_reason_.empty()) {
    save.message =
        "Saving is off for this run, because the saved draws could not be read at start: " +
        saving_off_reason_ + " Start the program again once the file can be read.";
    return save;
  }
  exchange::DeletionResult deleted = exchange::DeleteStoredDraw(*path_, day);
  if (!deleted.ok) {
    save.message = std::move(deleted.problem);
    return save;
  }
  save.message = std::move(deleted.summary);
  version_ = deleted.now.version;
  save.store = std::move(deleted.now.store);
  save.result = EntrySave::Result::kSaved;
  return save;
}

StoreKeeper::EntrySave StoreKeeper::SaveEntry(const data::DrawStore& shown, int record, int new_day,
                                              const data::Draw& draw, const data::Bonus& bonus) {
  EntrySave save;
  save.store = shown;
  if (!path_) {
    save.result = StoreEntry(save.store, record, new_day, draw, bonus, &save.message)
                      ? EntrySave::Result::kSaved
                      : EntrySave::Result::kNotSaved;
    return save;
  }
  if (!saving_off_reason_.empty()) {
    save.message =
        "Saving is off for this run, because the saved draws could not be read at "
        "start: " +
        saving_off_reason_ + " Start the program again once the file can be read.";
    return save;
  }
  bool history_changed = false;
  const data::StoreFileUpdate update =
      data::UpdateStoreFile(*path_, [&](const data::StoreOnDisk& found) {
        int target = record;
        if (found.version != version_) {
          const std::optional<int> same_day = data::SameDayRecord(shown, record, found.store);
          if (!same_day) {
            history_changed = true;
            return data::StoreChange::Refuse(
                "The saved draws changed on disk after this program read them: another copy of "
                "the program or an import saved first, and the draw for " +
                EntryDay(shown, record, new_day) +
                " no longer fits them. The screens now show the saved draws; enter the draw "
                "again if it is still missing.");
          }
          target = *same_day;
        }
        data::DrawStore updated = found.store;
        std::string problem;
        if (!StoreEntry(updated, target, new_day, draw, bonus, &problem)) {
          return data::StoreChange::Refuse(problem);
        }
        const bool added = updated.total_draws() > found.store.total_draws();
        data::StoreLogEntry entry{.kind = "entry",
                                  .what = std::string(added ? "added" : "changed") +
                                          " the draw of " + EntryDay(shown, record, new_day)};
        return data::StoreChange::Write(std::move(updated), std::move(entry));
      });
  save.message = update.message;
  switch (update.result) {
    case data::StoreFileUpdate::Result::kWritten:
      version_ = update.now.version;
      save.result = EntrySave::Result::kSaved;
      save.store = update.now.store;
      save.message = update.warning;
      break;
    case data::StoreFileUpdate::Result::kNotWritten:
      if (history_changed) {
        version_ = update.now.version;
        save.result = EntrySave::Result::kHistoryChanged;
        save.store = update.now.store;
      }
      break;
    case data::StoreFileUpdate::Result::kFailed:
      break;
  }
  if (update.damaged_moved_aside) {
    save.message = "A damaged file of draws stood where the draws are saved; it was kept as " +
                   update.damaged_moved_aside->string() + ".\n\n" + save.message;
  }
  return save;
}

}  // namespace app
