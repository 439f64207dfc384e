/*
 * Computes all that the text and JSON writers show. BuildCheckReport settles the span of draws,
 * fills the odds and the returns, packs the draws into bit masks, and then checks the tickets one
 * by one against those masks. The tickets are judged together last, because that needs the chance
 * of each. UnpricedTicket stands apart: it tells whether a pay table covers the tickets at all.
 */
#include "check/check_report.h"

#include <cstdint>

#include "check/band_cache.h"
#include "check/catch_law.h"
#include "pages/chance_model.h"

namespace check {

std::string UnpricedTicket(const std::vector<Ticket>& tickets, const PayTable& pays) {
  for (const Ticket& ticket : tickets) {
    const int spots = static_cast<int>(ticket.numbers.size());
    if (pays.Pays(spots)) continue;
    const std::string where =
        ticket.line > 0 ? " (line " + std::to_string(ticket.line) + " of the tickets)" : "";
    return "it has no row for tickets of " + std::to_string(spots) + " numbers" + where +
           ": add its rows spots,hits,payout";
  }
  return {};
}

CheckReport BuildCheckReport(const CheckRequest& request) {
  CheckReport report;
  const data::Game& game = request.game;
  report.game = game;
  // The end is exclusive: a span of 10 to 30 is 20 draws, dated by days[10] and days[29].
  const data::DrawRange span = request.span.value_or(data::DrawRange{0, request.draws.size()});
  report.draws = static_cast<int>(span.end - span.begin);
  // An empty span keeps both days at kNoDay; with an end of 0, end - 1 would wrap round and read
  // far outside the days.
  if (span.end > span.begin) {
    report.first_day = request.days[span.begin];
    report.last_day = request.days[span.end - 1];
  }
  const bool bonus_rows = request.pays && request.pays->CountsBonus();
  for (int spots = kMinSpots; spots <= MaxSpots(game); ++spots) {
    for (int hits = 0; hits <= spots; ++hits) {
      report.odds.push_back({spots, hits, CatchChance(game, spots, hits)});
      // Follows the plain row of the same spots and hits at once, so the two stay together in the
      // list.
      if (bonus_rows)
        report.odds.push_back({spots, hits, BonusCatchChance(game, spots, hits), true});
    }
  }
  report.pays = request.pays;
  if (report.pays) {
    for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
      if (report.pays->Pays(spots)) {
        report.returns.push_back({spots, report.pays->ExpectedReturn(spots, game)});
      }
    }
  }
  // Masks are made for the whole history, not just the span, as a ticket's first day and count of
  // draws are counted in all of it. Index i must stay the same draw here as in the days.
  std::vector<std::uint64_t> low(request.draws.size());
  std::vector<std::uint64_t> high(request.draws.size());
  for (std::size_t i = 0; i < request.draws.size(); ++i) {
    std::vector<int> numbers(request.draws[i].begin(), request.draws[i].begin() + game.drawn);
    const NumberMask mask = MaskOf(numbers);
    low[i] = mask.low;
    high[i] = mask.high;
  }
  std::vector<NumberMask> bonus;
  if (bonus_rows) {
    for (const data::Bonus& numbers : request.bonus) {
      const std::vector<int> of_draw(numbers.begin(), numbers.begin() + game.bonus);
      bonus.push_back(MaskOf(of_draw));
    }
  }
  const CheckedDraws draws{.game = game,
                           .low_masks = low,
                           .high_masks = high,
                           .bonus_masks = bonus,
                           .days = request.days,
                           .span = span};
  // The band cache takes a table in any case, so an empty one stands in when none was given;
  // CheckTicket learns of the lack from the null pays pointer.
  const PayTable none;
  BandCache bands(report.pays ? *report.pays : none, game);
  RunChances runs(game);
  const PayTable* pays = report.pays ? &*report.pays : nullptr;
  for (const Ticket& ticket : request.tickets) {
    report.tickets.push_back(CheckTicket(ticket, draws, pays, request.stake, bands, runs));
  }
  if (report.tickets.size() >= 2) {
    AcrossTickets across;
    for (std::size_t i = 1; i < report.tickets.size(); ++i) {
      // The strict comparison keeps the earlier ticket when two chances are equal.
      if (report.tickets[i].chance < report.tickets[across.least].chance) across.least = i;
    }
    // The more tickets, the less a low chance means: a lowest chance of 0.01 among 5 tickets
    // becomes 1 - 0.99^5, about 0.049.
    across.chance = report::ChanceOfBestOf(report.tickets[across.least].chance,
                                           static_cast<int>(report.tickets.size()));
    across.flagged = across.chance < kTicketLevel;
    report.across = across;
  }
  return report;
}

}  // namespace check
