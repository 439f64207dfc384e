#pragma once

#include <optional>
#include <string>

#include "program/commands/store_command.h"
#include "report/draw_span.h"

namespace program {

struct ReportOptions {
  bool json = false;                // the figures as JSON instead of the summary
  std::optional<std::string> html;  // a page to write beside the summary
  int picks = 10;
  std::optional<unsigned> seed;     // of the random generator; else the program's own seed
  std::optional<std::string> pays;  // a pay table, for the backtest's money
  report::DrawSpan span;            // the draws looked at
};

// `report`: says whether the history shows more than chance, and whether the ratings beat
// random picks.
CLI::App& SetupReportCommand(CLI::App& app, StoreCommand& chosen);
int RunReport(const ReportOptions& options, const StoreCommandContext& context);

}  // namespace program
