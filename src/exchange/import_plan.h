#pragma once

#include <string>
#include <vector>

#include "data/draw_store.h"
#include "exchange/draw_file_reader.h"
#include "exchange/import_errors.h"

namespace exchange {

// A day of the file already in the store with other numbers.
struct Correction {
  int day_offset = 0;
  data::Draw stored{};
  data::Draw imported{};
  int line = 0;
};

// What an import changes in a store: the days after its last draw, in order, and corrections.
struct ImportPlan {
  int draws_before = 0;
  std::vector<FileDraw> additions;
  std::vector<Correction> corrections;
  int unchanged = 0;
  bool replace = false;  // corrections are applied

  bool changes_nothing() const { return additions.empty() && (corrections.empty() || !replace); }
};

// Compares the file's draws with the store. The additions must follow the last stored draw
// without a gap, and corrections need `replace`; otherwise `errors` gets why (the missing days,
// each refused correction), and the plan must not be applied.
ImportPlan PlanImport(const data::DrawStore& store, const DrawFileContents& contents, bool replace,
                      ImportErrors* errors);

// The store with the plan applied.
data::DrawStore ApplyImport(data::DrawStore store, const ImportPlan& plan);

// What the import does, for the user: new draws from which day to which, each correction with
// its old and new numbers, unchanged rows.
std::string ImportSummary(const std::string& file, const DrawFileContents& contents,
                          const ImportPlan& plan);

}  // namespace exchange
