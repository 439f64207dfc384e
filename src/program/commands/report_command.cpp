/*
 * Sets up the `report` command and runs it: the stored draws of a span go through the chance tests
 * and the backtest, and come out as text or JSON, with a web page beside it on request. Parsing
 * checks the values and leaves a closure in `chosen`; the work begins when that is called. The pay
 * table is read and matched against --picks before the store is opened, and its money is added
 * once the backtest has told how many draws it covers.
 */
#include "program/commands/report_command.h"

#include <memory>
#include <ostream>
#include <sstream>

#include "check/winnings_band.h"
#include "data/user_file.h"
#include "exchange/current_store.h"
#include "exchange/date_form.h"
#include "exchange/iso_date.h"
#include "model/random_set.h"
#include "program/commands/check_command.h"
#include "program/commands/option_checks.h"
#include "report/chance_report.h"
#include "report/html_report.h"
#include "report/json_report.h"
#include "report/text_report.h"

namespace program {
namespace {

// A day of the calendar in any form the import reads, slashes month first.
std::optional<int> DayOfText(const std::string& text) {
  std::string problem;
  // The reader's own problem is dropped, as ReportDate words the refusal itself. A date that reads
  // well but has no day offset is refused too.
  const auto date = exchange::ReadDateOfAnyForm(text, &problem);
  return date ? exchange::OffsetOfDate(*date) : std::nullopt;
}

// The setters run after ReportDate has accepted the same text, so the 0 is only there to give a
// plain int.
int ReportDay(const std::string& text) { return DayOfText(text).value_or(0); }

CLI::Validator ReportDate() {
  return CLI::Validator(
      [](std::string& value) {
        return DayOfText(value) ? std::string() : "needs a day of the calendar, such as 2026-12-24";
      },
      "");
}

}  // namespace

// The setters and the callback each hold the shared options, which therefore outlive this function
// and are there when the parser fills them.
CLI::App& SetupReportCommand(CLI::App& app, StoreCommand& chosen) {
  auto options = std::make_shared<ReportOptions>();
  CLI::App& command = *app.add_subcommand(
      "report",
      "Say whether the history shows more than chance, and whether the ratings beat random "
      "picks");
  command.add_flag("--json", options->json, "Write the figures as JSON instead of the text");
  command.add_option("--html", options->html, "Also write the report as a web page")
      ->type_name("FILE");
  // 69 is the most that still leaves one of the 70 numbers unpicked.
  command.add_option("--picks", options->picks, "Numbers picked by each rating (default 10)")
      ->check(WholeNumberIn(1, 69, "a whole number from 1 to 69"))
      ->type_name("K");
  command
      .add_option_function<unsigned>(
          "--seed", [options](const unsigned& seed) { options->seed = seed; },
          "Fix the seed of the random generator's test")
      ->check(WholeNumberIn(0, 4294967295LL, "a whole number from 0 to 4294967295"))
      ->type_name("N");
  command
      .add_option("--pays", options->pays,
                  "A pay table (rows spots,hits,payout): the backtest gives its money too")
      ->type_name("FILE");
  command
      .add_option_function<std::string>(
          "--from",
          [options](const std::string& text) { options->span.from_day = ReportDay(text); },
          "Look at the draws from this day on (YYYY-MM-DD)")
      ->check(ReportDate())
      ->type_name("DATE");
  command
      .add_option_function<std::string>(
          "--to", [options](const std::string& text) { options->span.to_day = ReportDay(text); },
          "Look at the draws up to this day (YYYY-MM-DD)")
      ->check(ReportDate())
      ->type_name("DATE");
  command
      .add_option_function<int>(
          "--last", [options](const int& count) { options->span.last_draws = count; },
          "Look at the last N draws (of those --from and --to leave)")
      ->check(WholeNumberIn(1, data::DrawStore::kMaxDraws, "a whole number of draws from 1"))
      ->type_name("N");
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) { return RunReport(*options, context); };
  });
  return command;
}

namespace {

// The money of the backtest's picks, a unit staked a draw, and the band of random picks' from the
// exact law of a ticket's winnings.
report::BacktestPays BacktestPaysOf(const check::PayTable& table, int picks, int draws) {
  report::BacktestPays pays;
  // The place in the list is the number of hits, so 10 picks give 11 payouts, for 0 to 10 hits.
  for (int hits = 0; hits <= picks; ++hits)
    pays.payout_by_hits.push_back(table.Payout(picks, hits));
  pays.expected_return = table.ExpectedReturn(picks);
  // The band depends on the number of draws as well as on the table, which is why the caller has
  // to run the backtest first.
  const check::WinningsBand band = check::BandOfWinnings(table, picks, draws);
  pays.random_low = band.low;
  pays.random_high = band.high;
  return pays;
}

}  // namespace

int RunReport(const ReportOptions& options, const StoreCommandContext& context) {
  std::string error;
  std::optional<check::PayTable> pays;
  if (options.pays) {
    pays = ReadPayTableFile(*options.pays, &error);
    if (!pays) return Failed(context.err, error);
    // --picks goes up to 69, so the count is held against kMaxSpots first and the table is asked
    // only about sizes within it.
    if (options.picks > check::kMaxSpots || !pays->Pays(options.picks)) {
      return Failed(context.err, "the pay table " + *options.pays + " has no row for tickets of " +
                                     std::to_string(options.picks) +
                                     " numbers, the backtest's --picks: give its rows, or "
                                     "--picks of a ticket it pays");
    }
  }
  if (RefuseMissingNamedStore(context)) return 1;
  std::optional<data::DrawStore> store = exchange::ReadCurrentStore(context.store_path, &error);
  if (!store) return Failed(context.err, error);
  // The span options are applied here, and the report is built from the draws they leave. A span
  // that cannot be taken ends the run with the reason in `error`.
  const std::optional<report::SpanDraws> taken = report::DrawsInSpan(*store, options.span, &error);
  if (!taken) return Failed(context.err, error);
  // Without --seed the seed comes from the time of day, so the random generator's test need not
  // repeat from run to run.
  report::ChanceReport chance = report::BuildChanceReport(
      taken->draws,
      {.picks = options.picks, .seed = options.seed.value_or(model::TimeOfDaySeed())});
  // The builder gets the draws without their days, so the two ends of the span are filled in
  // before any writer runs.
  chance.first_day = taken->first_day;
  chance.last_day = taken->last_day;
  // The backtest can be empty, and front() needs an entry; the report then carries no money even
  // with a pay table given. The band uses the draw count of the first entry.
  if (pays && !chance.backtest.empty()) {
    chance.pays = BacktestPaysOf(*pays, options.picks, chance.backtest.front().draws);
  }
  // Saved ahead of the main output, so a page that cannot be written ends the run with nothing on
  // standard output.
  if (options.html) {
    std::ostringstream page;
    report::WriteHtmlReport(chance, page);
    if (!data::WriteUserFile(*options.html, page.str(), &error)) {
      return Failed(context.err, error);
    }
  }
  if (options.json) {
    report::WriteJsonReport(chance, context.out);
  } else {
    report::WriteTextReport(chance, context.out);
  }
  // Pushes out what is still buffered, so that the exit code also reflects a failure of the last
  // write.
  context.out << std::flush;
  return context.out ? 0 : Failed(context.err, "could not write the report to standard output");
}

}  // namespace program
