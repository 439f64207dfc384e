/*
 * Turns the options of `report` into a ChanceReportRequest. Most of them are written straight into
 * the request kept in ReportOptions; the output choices and the pay table are added by RequestOf
 * when the chosen closure runs. With a pay table, the number of picks must be one the table pays,
 * or the report is not run.
 */
#include "program/commands/report_command.h"

#include <memory>
#include <ostream>

#include "program/commands/check_command.h"
#include "program/commands/option_checks.h"
#include "program/commands/span_options.h"
#include "report/json_report.h"
#include "report/text_report.h"

namespace program {
namespace {

// What the command line gives beside the request: the files it names, read before the store is.
struct ReportOptions {
  // The parser writes picks, seed and span here directly; the fields below need work before they
  // can join it.
  actions::ChanceReportRequest request;
  bool json = false;
  std::optional<std::string> html;
  std::optional<std::string> pays;
};

// The request of `options`, with the pay table read and checked against --picks; nothing, with
// the reason said on `err`, when it cannot be.
std::optional<actions::ChanceReportRequest> RequestOf(const ReportOptions& options,
                                                      std::ostream& err) {
  // A copy is filled in, so the options stay as parsed.
  actions::ChanceReportRequest request = options.request;
  request.document = options.json ? &report::WriteJsonReport : &report::WriteTextReport;
  if (options.html) request.page = {.wanted = true, .file = *options.html};
  // The checks below concern only a pay table, so without one the request is complete.
  if (!options.pays) return request;
  std::string error;
  request.pays = ReadPayTableFile(*options.pays, &error);
  if (!request.pays) {
    // Called for its message alone; the empty result tells the caller to stop.
    Failed(err, error);
    return std::nullopt;
  }
  // The parser lets --picks go up to 69, more than a pay table can cover, so it is held to
  // kMaxSpots here. That test comes first, so Pays is never asked about a larger ticket. The
  // default number of picks is tested too, even when --picks was not typed.
  if (request.picks > check::kMaxSpots || !request.pays->Pays(request.picks)) {
    Failed(err, "the pay table " + *options.pays + " has no row for tickets of " +
                    std::to_string(request.picks) +
                    " numbers, the backtest's --picks: give its rows, or --picks of a ticket it "
                    "pays");
    return std::nullopt;
  }
  // Comes after the picks test, so a table with both troubles is reported for its missing row.
  if (request.pays->CountsBonus()) {
    Failed(err, "the pay table " + *options.pays + ", line " +
                    std::to_string(request.pays->bonus_line()) +
                    ": the backtest's picks play no bonus number; give the report a pay table "
                    "without the bonus column (check and tickets take it)");
    return std::nullopt;
  }
  return request;
}

}  // namespace

void SetupReportOptions(CLI::App& command, StoreCommand& chosen) {
  auto options = std::make_shared<ReportOptions>();
  // The options below and the span keep references into the shared ReportOptions, which the
  // callback holds for as long as the command lives.
  actions::ChanceReportRequest& request = options->request;
  command.add_flag("--json", options->json, "Write the figures as JSON instead of the text");
  command.add_option("--html", options->html, "Also write the report as a web page")
      ->type_name("FILE");
  command.add_option("--picks", request.picks, "Numbers picked by each rating (default 10)")
      ->check(WholeNumberIn(1, 69, "a whole number from 1 to 69"))
      ->type_name("K");
  // The upper bound is 2^32 - 1, the largest value of a 32-bit unsigned: 4294967295 is taken and
  // 4294967296 refused, not wrapped to 0. Without the option the request's seed is left as it was.
  command
      .add_option_function<unsigned>(
          "--seed", [&request](const unsigned& seed) { request.seed = seed; },
          "Fix the seed of the random generator's test")
      ->check(WholeNumberIn(0, 4294967295LL, "a whole number from 0 to 4294967295"))
      ->type_name("N");
  command
      .add_option("--pays", options->pays,
                  "A pay table (rows spots,hits,payout): the backtest gives its money too")
      ->type_name("FILE");
  AddSpanOptions(command, request.span);
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      const std::optional<actions::ChanceReportRequest> request = RequestOf(*options, context.err);
      // RequestOf has already said the reason on `err`, so only the exit code 1 remains to be
      // given.
      return request ? RunOnCommandLine(*request, context) : 1;
    };
  });
}

}  // namespace program
