/*
 * Runs one change of the store file from start to finish under its lock: clear leftovers, read,
 * let the callback decide, save, then log. The result struct is filled along the way, so an early
 * failure still carries what was learned up to then. What the read found goes to the callback and,
 * after a write, is replaced by what was saved.
 */
#include "data/store_file_update.h"

#include "data/store_lock.h"

namespace data {

namespace fs = std::filesystem;

namespace {

StoreFileUpdate Failed(StoreFileUpdate update, std::string message) {
  update.result = StoreFileUpdate::Result::kFailed;
  update.message = std::move(message);
  return update;
}

}  // namespace

StoreFileUpdate UpdateStoreFile(const fs::path& path, const StoreChangeFunction& change,
                                const StoreFileUpdateOptions& options) {
  StoreFileUpdate update;
  std::string error;
  const std::optional<StoreLock> lock = StoreLock::Acquire(path, options.lock_wait, &error);
  if (!lock) return Failed(std::move(update), error);
  update.leftovers_removed = RemoveSaveLeftovers(path);

  LoadOutcome found = LoadStoreFile(path, options.read_faults);
  switch (found.kind) {
    case LoadOutcome::Kind::kLoaded:
      update.now = StoreOnDisk{*std::move(found.store), std::move(found.version)};
      break;
    case LoadOutcome::Kind::kAbsent:
      break;
    case LoadOutcome::Kind::kUnreadable:
      return Failed(std::move(update), found.message + " It was left as it is.");
    case LoadOutcome::Kind::kDamaged:
      // Another game's draws would go on from the built-in history's: the file stays, for the
      // user to put a sound copy in its place.
      if (found.other_game) {
        return Failed(std::move(update),
                      found.message +
                          " Nothing was changed and the file is left as it is; a copy kept "
                          "beside it before an import or a deletion may take its place.");
      }
      update.damaged_moved_aside = MoveAsideDamaged(path, &error);
      if (!update.damaged_moved_aside) {
        return Failed(std::move(update), found.message + " " + error);
      }
      // `update.now` still holds its initial shipped history and absent version here, so the
      // callback sees a moved-aside file as a missing one.
      break;
  }

  StoreChange decided = change(update.now);
  if (!decided.write) {
    update.result = StoreFileUpdate::Result::kNotWritten;
    update.message = std::move(decided.refusal);
    return update;
  }
  bool in_place = false;
  const bool saved = SaveStoreFile(path, *decided.write, &error, options.save_faults, &in_place);
  // False with `in_place` set means the new bytes already stand at the path, so the update counts
  // as written and the error becomes a warning.
  if (!saved && !in_place) return Failed(std::move(update), error);
  if (!saved) update.warning = error;
  if (decided.log && !AppendStoreLog(path, *decided.log, &error)) {
    update.warning += (update.warning.empty() ? "" : " ") + error;
  }
  update.result = StoreFileUpdate::Result::kWritten;
  // The bytes are taken before the next line moves the store out of `decided`.
  update.now.version = StoreFileVersion::Of(StoreFileBytes(*decided.write));
  update.now.store = *std::move(decided.write);
  return update;
}

}  // namespace data
