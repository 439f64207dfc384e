/*
 * Adds --from, --to and --last to a command and writes them into the caller's span. A date is read
 * twice by DayOfText, first by the validator and then to store it, so both agree on what a day is.
 */
#include "program/commands/span_options.h"

#include "data/date_form.h"
#include "data/draw_store.h"
#include "data/iso_date.h"
#include "program/commands/option_checks.h"

namespace program {
namespace {

// A day of the calendar in any form the import reads, slashes month first.
std::optional<int> DayOfText(const std::string& text) {
  std::string problem;
  // The reader's own message is dropped; SpanDate gives one wording for all bad dates.
  const auto date = exchange::ReadDateOfAnyForm(text, &problem);
  return date ? exchange::OffsetOfDate(*date) : std::nullopt;
}

// The 0 is only a fallback for the type: SpanDate has refused unreadable texts before this is
// called.
int SpanDay(const std::string& text) { return DayOfText(text).value_or(0); }

CLI::Validator SpanDate() {
  return CLI::Validator(
      [](std::string& value) {
        return DayOfText(value) ? std::string() : "needs a day of the calendar, such as 2026-12-24";
      },
      "");
}

}  // namespace

// The span must outlive the parsing, since the lambdas keep a reference to it. An option not given
// leaves its field untouched.
void AddSpanOptions(CLI::App& command, data::DrawSpan& span) {
  command
      .add_option_function<std::string>(
          "--from", [&span](const std::string& text) { span.from_day = SpanDay(text); },
          "Look at the draws from this day on (YYYY-MM-DD)")
      ->check(SpanDate())
      ->type_name("DATE");
  command
      .add_option_function<std::string>(
          "--to", [&span](const std::string& text) { span.to_day = SpanDay(text); },
          "Look at the draws up to this day (YYYY-MM-DD)")
      ->check(SpanDate())
      ->type_name("DATE");
  command
      .add_option_function<int>(
          "--last", [&span](const int& count) { span.last_draws = count; },
          "Look at the last N draws (of those --from and --to leave)")
      ->check(WholeNumberIn(1, data::DrawStore::kMaxDraws, "a whole number of draws from 1"))
      ->type_name("N");
}

}  // namespace program
