#pragma once

#include <optional>
#include <ostream>

#include "check/pay_table.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"
#include "report/chance_report.h"
#include "report/draw_span.h"

namespace program::actions {

// Whether the history shows more than chance, and whether the screens' ratings beat random picks.
struct ChanceReportRequest {
  static constexpr const char* kAction = "report";
  int picks = 10;
  std::optional<unsigned> seed;  // of the random generator's test; else the time of day
  // A pay table with a row for `picks` numbers: the backtest gives its money too.
  std::optional<check::PayTable> pays;
  data::DrawSpan span;  // the draws looked at; all when unset
  // Writes the report's document (its text or its JSON); none for a page alone. A door names the
  // writer it needs, so that a build without that door links no other.
  void (*document)(const report::ChanceReport& chance, std::ostream& out) = nullptr;
  PageChoice page;
};

Outcome RunChanceReport(const ChanceReportRequest& request, const ActionStore& store);

}  // namespace program::actions
