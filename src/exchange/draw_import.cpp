#include "exchange/draw_import.h"

#include <optional>

#include "data/content_digest.h"
#include "data/grouped_number.h"
#include "data/iso_date.h"
#include "data/store_file.h"
#include "data/store_file_update.h"
#include "data/today.h"
#include "data/write_target.h"
#include "exchange/draw_file_reader.h"
#include "exchange/import_backup.h"
#include "exchange/import_plan.h"

namespace exchange {
namespace {

ImportOptions OptionsOf(const ImportRequest& request) {
  return {.differing = request.differing,
          .start_over = request.start_over,
          .today = data::TodayOffset()};
}

// A list of bad rows alone leaves the user asking whether the good ones went in: a refusal
// closes by saying what became of the store.
constexpr char kStoreAsItWas[] = "Nothing was imported: the store is as it was.\n";

ImportResult Failure(std::string errors, std::string closing = kStoreAsItWas) {
  ImportResult result;
  result.errors = std::move(errors);
  result.closing = std::move(closing);
  return result;
}

// After a refused or failed update: a damaged store was moved aside all the same.
std::string NotImportedText(const data::StoreFileUpdate& update) {
  if (!update.damaged_moved_aside) return kStoreAsItWas;
  return "Nothing was imported. The store file was damaged and is kept as " +
         update.damaged_moved_aside->string() + "; the program uses its built-in history.\n";
}

// A dry run reads the store without the lock and changes no file, not even a damaged one; it
// plans against what the real import would start from, so that it tells the same outcome.
ImportResult DryRun(const ImportRequest& request, const DrawFileContents& contents,
                    ImportErrors& errors) {
  data::LoadOutcome found = data::LoadStoreFile(request.store);
  if (found.kind == data::LoadOutcome::Kind::kUnreadable) return Failure(found.message + "\n", "");
  const bool damaged = found.kind == data::LoadOutcome::Kind::kDamaged;
  const data::DrawStore store = found.store ? std::move(*found.store) : data::DrawStore::Shipped();
  const ImportPlan plan = PlanImport(store, contents, OptionsOf(request), &errors);
  if (!errors.empty()) return Failure(errors.Text());
  ImportResult result;
  result.ok = true;
  result.summary = ImportSummary(request.file.string(), contents, plan, store, /*dry_run=*/true);
  result.differing_days = static_cast<int>(plan.corrections.size());
  if (damaged) {
    result.summary += found.message + " The import would keep it aside as " +
                      request.store.filename().string() +
                      ".damaged-DATE-TIME and start from the built-in history.\n";
  }
  result.closing = "Dry run: nothing was written.\n";
  return result;
}

// The import's line in the store's change log: where the draws came from and what they did.
data::StoreLogEntry LogEntryOf(const ImportRequest& request, const ImportPlan& plan,
                               const std::string& digest) {
  const long long added = static_cast<long long>(plan.additions.size());
  const long long changed = plan.replace() ? static_cast<long long>(plan.corrections.size()) : 0;
  std::string what;
  if (plan.starts_history) {
    what = std::string(plan.started_over ? "started over" : "started the history") + " with " +
           data::GroupedNumber(added) + (added == 1 ? " draw" : " draws");
  } else {
    what = "added " + data::GroupedNumber(added) + (added == 1 ? " draw" : " draws") +
           ", changed " + data::GroupedNumber(changed) + ", kept " +
           data::GroupedNumber(plan.draws_before - changed);
  }
  return {.kind = plan.started_over ? "start-over" : request.log_kind,
          .source = request.file.string(),
          .sha256 = digest,
          .what = what};
}

constexpr char kGameChanged[] =
    "The store's game is no longer the one the file was read for; import it again.\n";

// The file is read as rows of the store's game: its count of numbers, then its bonus numbers.
LayoutChoices ChoicesForStore(const ImportRequest& request) {
  LayoutChoices choices = request.choices;
  const data::LoadOutcome before = data::LoadStoreFile(request.store);
  if (before.store) choices.game = before.store->game();
  return choices;
}

// What became of the store once the import was written: its draws, where the store before it
// is kept (none when there was no store file), copies pruned, a warning of the write.
std::string WrittenText(const std::filesystem::path& store, int draws_after,
                        const std::optional<KeptImportBackup>& backup,
                        const data::StoreFileUpdate& update) {
  std::string text = "The store " + store.string() + " now holds " +
                     data::GroupedNumber(draws_after) + " draws.\n";
  if (backup) {
    text += "The store before the import is kept as " + backup->path.string() + ".\n";
    if (backup->pruned > 0) {
      text += "Older copies from before imports were removed (" + std::to_string(backup->pruned) +
              "): the last " + std::to_string(kKeptImportBackups) + " are kept.\n";
    }
  } else if (!update.damaged_moved_aside) {
    text += "There was no store file before: the program had used its built-in history.\n";
  }
  if (!update.warning.empty()) text += update.warning + "\n";
  return text;
}

}  // namespace

ImportResult ImportDraws(const ImportRequest& request) {
  ImportErrors errors(request.file.string());
  std::string why;
  std::optional<std::string> bytes =
      request.bytes ? request.bytes : ReadBoundedFile(request.file, &why);
  if (!bytes) {
    errors.Add(0, 0, why);
    return Failure(errors.Text());
  }
  const std::string digest = data::Sha256Hex(*bytes);
  DrawFileContents contents;
  const LayoutChoices choices = ChoicesForStore(request);
  if (!ReadDrawBytes(std::move(*bytes), choices, data::TodayOffset(), &contents, &errors)) {
    ImportResult failed = Failure(errors.Text());
    if (contents.layout_found) failed.layout = contents.layout;
    return failed;
  }
  if (request.dry_run) {
    ImportResult result = DryRun(request, contents, errors);
    result.layout = contents.layout;
    return result;
  }

  // The plan is made under the store's lock against the file as it is then, so that draws
  // another copy saved a moment ago are neither lost nor taken for corrections.
  ImportResult result;
  std::optional<KeptImportBackup> backup;
  bool backup_of_nothing = false;  // there was no store file: the copy stands for the built-in
  int draws_after = 0;
  const data::StoreFileUpdate update =
      data::UpdateStoreFile(request.store, [&](const data::StoreOnDisk& found) {
        if (found.store.game() != choices.game) return data::StoreChange::Refuse(kGameChanged);
        const ImportPlan plan = PlanImport(found.store, contents, OptionsOf(request), &errors);
        if (!errors.empty()) return data::StoreChange::Refuse(errors.Text());
        result.summary = ImportSummary(request.file.string(), contents, plan, found.store,
                                       /*dry_run=*/false);
        result.differing_days = static_cast<int>(plan.corrections.size());
        if (plan.changes_nothing()) return data::StoreChange{};
        std::string error;
        // A copy is kept only for a write that the rule lets go ahead, so that a refused
        // import neither adds a copy nor prunes an older one.
        if (!data::FindWriteTarget(request.store, data::WriteRules{.in_place = false}, &error)) {
          return data::StoreChange::Refuse(error + "\n");
        }
        // Before the first import the copy is one of no bytes: an Undo then brings the
        // built-in history back.
        backup = KeepImportBackup(request.store, &error,
                                  "the import of " + request.file.filename().string());
        if (!backup) return data::StoreChange::Refuse(error + "\n");
        backup_of_nothing = !found.version.present();
        data::DrawStore updated = ApplyImport(found.store, plan);
        draws_after = updated.total_draws();
        return data::StoreChange::Write(std::move(updated), LogEntryOf(request, plan, digest));
      });
  if (update.damaged_moved_aside) {
    result.summary += "The store file was damaged and is kept as " +
                      update.damaged_moved_aside->string() +
                      "; the import started from the "
                      "built-in history.\n";
  }
  switch (update.result) {
    case data::StoreFileUpdate::Result::kFailed:
      if (backup) DiscardImportBackup(backup->path);
      return Failure(update.message + "\n", NotImportedText(update));
    case data::StoreFileUpdate::Result::kNotWritten:
      if (!update.message.empty()) return Failure(update.message, NotImportedText(update));
      result.summary += "Nothing to write: the store already holds every draw of the file.\n";
      break;
    case data::StoreFileUpdate::Result::kWritten:
      result.summary += WrittenText(request.store, draws_after,
                                    backup_of_nothing ? std::nullopt : backup, update);
      break;
  }
  result.ok = true;
  return result;
}

}  // namespace exchange
