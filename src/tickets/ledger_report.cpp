/*
 * Works out what each ticket staked and won over a range of draws, then sums the tickets and sets
 * them against chance. Draws and tickets become number masks once, so a catch is a bit count.
 * Positions, not days, carry the work: a ticket's first day becomes a range in the whole history,
 * which is cut to the counted span before its draws are paid. Without a pay table only the stakes
 * are filled in, and the winnings, expectation and band stay unset.
 */
#include "tickets/ledger_report.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

#include "check/ticket_check.h"

namespace tickets {
namespace {

int CaughtIn(const check::NumberMask& ticket, const check::NumberMask& drawn) {
  return std::popcount(ticket.low & drawn.low) + std::popcount(ticket.high & drawn.high);
}

// Whether a bonus number of draw `d` is one of the ticket's, when the pay table asks.
bool BonusCaught(const check::NumberMask& ticket, const LedgerRequest& request, std::size_t d) {
  // ResultOf calls this only once it knows there is a pay table, so `pays` is not tested here. A
  // request without bonus numbers has an empty span, and each draw then counts as no bonus caught.
  if (!request.pays->CountsBonus() || d >= request.bonus.size()) return false;
  const data::Bonus& numbers = request.bonus[d];
  // Only the first `bonus` entries that the game uses go into the mask.
  const std::vector<int> of_draw(numbers.begin(), numbers.begin() + request.game->bonus);
  const check::NumberMask bonus = check::MaskOf(of_draw);
  return ((ticket.low & bonus.low) | (ticket.high & bonus.high)) != 0;
}

TicketResult ResultOf(const LedgerTicket& ticket, const LedgerRequest& request,
                      const std::vector<check::NumberMask>& drawn, data::DrawRange counted) {
  TicketResult result;
  result.ticket = ticket;
  // Measured against the whole history, not the counted span: a ticket whose draws all lie outside
  // the span has played 0 but is not waiting. The empty test must come first, as back() needs an
  // element.
  result.waiting = request.days.empty() || ticket.first_day > request.days.back();
  result.played = static_cast<int>(counted.end - counted.begin);
  // Only counted draws are charged: a stake of 2.50 with 4 of 7 bought draws counted gives 10.
  result.staked = ticket.stake * result.played;
  // Leaves `won` unset rather than 0, which is how readers tell unknown winnings from none.
  if (request.pays == nullptr) return result;
  const int spots = static_cast<int>(ticket.numbers.size());
  const check::NumberMask mask = check::MaskOf(ticket.numbers);
  double won = 0.0;
  for (std::size_t d = counted.begin; d < counted.end; ++d) {
    const int caught = CaughtIn(mask, drawn[d]);
    const bool bonus = BonusCaught(mask, request, d);
    const double paid = ticket.stake * request.pays->Payout(spots, caught, bonus);
    if (paid <= 0.0) continue;
    won += paid;
    // The bonus is marked only if the table pays this catch for it; one caught without effect on
    // the payout is left out.
    result.paid.push_back({.day = request.days[d],
                           .caught = caught,
                           .won = paid,
                           .bonus = bonus && request.pays->PaysBonus(spots, caught)});
  }
  result.won = won;
  return result;
}

}  // namespace

data::DrawRange BoughtDraws(const LedgerTicket& ticket, std::span<const int> days) {
  // Needs the days in ascending order. A first day without a draw moves on to the next draw there
  // is.
  const auto first = static_cast<std::size_t>(
      std::lower_bound(days.begin(), days.end(), ticket.first_day) - days.begin());
  // With days 10, 11, 13, 14, a ticket of 5 draws from day 12 gets {2, 4}: it starts at position 2
  // and stops at the history's end. From day 20 it gets {4, 4}, which is empty.
  return {first, std::min(days.size(), first + static_cast<std::size_t>(ticket.bought))};
}

std::string UnpricedTicket(const Ledger& ledger, const check::PayTable& pays) {
  // Stops at the first ticket without a row, so one call names one missing ticket size.
  for (const LedgerTicket& ticket : ledger.tickets()) {
    const int spots = static_cast<int>(ticket.numbers.size());
    if (!pays.Pays(spots)) {
      return "it has no row for tickets of " + std::to_string(spots) + " numbers, as ticket " +
             std::to_string(ticket.id) + " is: add its rows spots,hits,payout";
    }
  }
  return {};
}

LedgerReport BuildLedgerReport(const LedgerRequest& request) {
  LedgerReport report;
  report.draws = static_cast<int>(request.span.end - request.span.begin);
  if (report.draws > 0) {
    report.first_day = request.days[request.span.begin];
    report.last_day = request.days[request.span.end - 1];
  }
  std::vector<check::NumberMask> drawn;
  drawn.reserve(request.draws.size());
  for (const data::Draw& draw : request.draws) {
    std::array<int, std::tuple_size_v<data::Draw>> numbers{};
    std::copy(draw.begin(), draw.end(), numbers.begin());
    drawn.push_back(check::MaskOf(numbers));
  }
  std::vector<TicketPlay> plays;
  double expected_won = 0.0;
  for (const LedgerTicket& ticket : request.ledger->tickets()) {
    const data::DrawRange bought = BoughtDraws(ticket, request.days);
    // The outer max keeps the end from falling below the start, as the counts subtract unsigned
    // positions. Bought [5, 12) with span [8, 10) gives [8, 10); bought [0, 3) gives the empty [8,
    // 8).
    const data::DrawRange counted{std::max(bought.begin, request.span.begin),
                                  std::max(std::min(bought.end, request.span.end),
                                           std::max(bought.begin, request.span.begin))};
    report.tickets.push_back(ResultOf(ticket, request, drawn, counted));
    // Refers into the vector, so it holds only until the next ticket is pushed.
    const TicketResult& result = report.tickets.back();
    report.total.staked += result.staked;
    if (request.pays != nullptr) {
      const int spots = static_cast<int>(ticket.numbers.size());
      // The expected return is per unit staked: 10 staked at 0.6 adds 6 here, a net of -4.
      expected_won += result.staked * request.pays->ExpectedReturn(spots, *request.game);
      plays.push_back({.numbers = ticket.numbers,
                       .stake = ticket.stake,
                       .begin = counted.begin,
                       .end = counted.end});
    }
  }
  if (request.pays != nullptr) {
    double won = 0.0;
    // Each `won` is set here, because ResultOf fills it whenever there is a pay table.
    for (const TicketResult& result : report.tickets) won += *result.won;
    report.total.won = won;
    report.total.expected_net = expected_won - report.total.staked;
    // The band is of the money won, before stakes; TotalSentence takes the stakes off.
    report.total.band = BandOfTotalWinnings(*request.pays, plays, *request.game);
  }
  return report;
}

}  // namespace tickets
