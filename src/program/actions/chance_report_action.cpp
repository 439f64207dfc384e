/*
 * Builds the chance report for a span of the store's draws and renders that one report as a page,
 * a document or both. The span is settled first, so a span that cannot be used ends the action
 * before the report is built. The backtest's money goes into the report before the rendering, so
 * the page and the document both get it.
 */
#include "program/actions/chance_report_action.h"

#include <sstream>

#include "check/winnings_band.h"
#include "model/random_set.h"
#include "report/chance_report.h"
#include "report/html_report.h"

namespace program::actions {
namespace {

// The money of the backtest's picks, a unit staked a draw, and the band of random picks' from the
// exact law of a ticket's winnings.
report::BacktestPays BacktestPaysOf(const check::PayTable& table, const data::Game& game, int picks,
                                    int draws) {
  report::BacktestPays pays;
  // `picks` itself is included, so the index is the hit count: 10 picks give 11 entries, 0 to 10
  // hits.
  for (int hits = 0; hits <= picks; ++hits)
    pays.payout_by_hits.push_back(table.Payout(picks, hits));
  pays.expected_return = table.ExpectedReturn(picks, game);
  const check::WinningsBand band = check::BandOfWinnings(table, game, picks, draws);
  pays.random_low = band.low;
  pays.random_high = band.high;
  return pays;
}

}  // namespace

Outcome RunChanceReport(const ChanceReportRequest& request, const ActionStore& store) {
  std::string error;
  const std::optional<report::SpanDraws> taken =
      report::DrawsInSpan(*store.draws, request.span, &error);
  if (!taken) return Refused(error);
  report::ChanceReport chance = report::BuildChanceReport(
      taken->draws, store.draws->game(),
      {.picks = request.picks, .seed = request.seed.value_or(model::TimeOfDaySeed())},
      taken->bonus);
  chance.first_day = taken->first_day;
  chance.last_day = taken->last_day;
  // The draw count comes from the first backtest entry, so an empty backtest gets no money even
  // with a pay table.
  if (request.pays && !chance.backtest.empty()) {
    chance.pays =
        BacktestPaysOf(*request.pays, chance.game, request.picks, chance.backtest.front().draws);
  }
  Outcome outcome;
  if (request.page.wanted) {
    std::ostringstream page;
    report::WriteHtmlReport(chance, page);
    if (!KeepPage(page.str(), request.page, &outcome, &error)) return Refused(error);
  }
  std::ostringstream document;
  if (request.document != nullptr) request.document(chance, document);
  outcome.document = document.str();
  outcome.done = true;
  return outcome;
}

}  // namespace program::actions
