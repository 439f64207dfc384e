#pragma once

#include <string>
#include <vector>

#include "data/draw_store.h"
#include "exchange/draw_file_reader.h"
#include "exchange/import_errors.h"

namespace exchange {

// A day of the file already in the store with other numbers.
struct Correction {
  int draw_index = 0;
  int day = 0;
  data::Draw stored{};
  data::Draw imported{};
  int line = 0;
  data::Bonus imported_bonus{};
};

// What becomes of the days the store and the file give other numbers for.
enum class DifferingDays {
  kRefuse,        // the import is refused, naming them and the options that settle them
  kTakeTheFiles,  // the file's numbers are taken
  kKeepMine,      // the store's stay; the rest of the file goes in
  kAsk,           // a dry run lists them for the user to choose
};

struct ImportOptions {
  DifferingDays differing = DifferingDays::kRefuse;
  bool start_over = false;  // the file's draws replace the whole store
  int today = 0;            // day offset of today, to warn of draws after it
};

// What an import changes in a store: draws on days that hold none (after the last draw, before
// the first, or on a day without a draw), and corrections. A store that holds only the built-in
// history, given a file that does not continue it, starts the user's own history from the file.
struct ImportPlan {
  int draws_before = 0;
  bool starts_history = false;  // the file's draws become the whole store
  bool started_over = false;    // asked for with start_over on a history of the user's own
  std::vector<FileDraw> additions;
  int filled = 0;  // additions on days without a draw of the store
  // The days without a draw the import leaves, new ones: days of the game's weekdays only.
  std::vector<int> days_without_draw;
  std::vector<FileDraw> after_today;    // additions dated after today
  std::vector<Correction> corrections;  // the days that differ
  int unchanged = 0;
  DifferingDays differing = DifferingDays::kRefuse;

  bool replace() const { return differing == DifferingDays::kTakeTheFiles; }
  bool changes_nothing() const {
    return !starts_history && additions.empty() && (corrections.empty() || !replace());
  }
};

// Compares the file's draws with the store. Days that differ, refused by the options, go to
// `errors` each with the numbers that differ, and the plan must not be applied.
ImportPlan PlanImport(const data::DrawStore& store, const DrawFileContents& contents,
                      const ImportOptions& options, ImportErrors* errors);

// The store with the plan applied.
data::DrawStore ApplyImport(data::DrawStore store, const ImportPlan& plan);

// The numbers that differ between the store's draw and the file's: "you have 5 and 70, the file
// has 6 and 69".
std::string DifferenceText(const Correction& correction);

// What the import does, for the user: a history started, new draws from which day to which,
// the days without a draw it leaves, each correction with its old and new numbers, unchanged
// rows, and draws dated after today.
// `before` is the store the plan was made against; a dry run's summary says what the import
// will do ("Will add 5 draws, ..."), the import's what it did ("Added 5 draws, ...").
std::string ImportSummary(const std::string& file, const DrawFileContents& contents,
                          const ImportPlan& plan, const data::DrawStore& before, bool dry_run);

}  // namespace exchange
