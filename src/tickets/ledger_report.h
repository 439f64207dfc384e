#pragma once

#include <optional>
#include <span>
#include <vector>

#include "check/pay_table.h"
#include "data/draw.h"
#include "data/draw_span.h"
#include "data/game.h"
#include "tickets/ledger.h"
#include "tickets/total_band.h"

namespace tickets {

// A draw that paid a ticket.
struct PaidDraw {
  int day = 0;
  int caught = 0;
  double won = 0.0;
  bool bonus = false;  // a bonus number of the draw was one of the ticket's, which the table paid
};

// What one ticket of the ledger came to over the draws counted.
struct TicketResult {
  LedgerTicket ticket;
  int played = 0;        // of its bought draws, among the draws counted
  bool waiting = false;  // its first draw is still to come
  double staked = 0.0;
  std::optional<double> won;  // with a pay table
  std::vector<PaidDraw> paid;
};

// All the tickets together, against what chance gives them.
struct LedgerTotal {
  double staked = 0.0;
  std::optional<double> won;           // with a pay table
  std::optional<double> expected_net;  // what fair draws give on average
  std::optional<TotalBand> band;       // of the won
};

struct LedgerReport {
  int draws = 0;  // counted
  int first_day = 0;
  int last_day = 0;
  std::vector<TicketResult> tickets;
  LedgerTotal total;
};

// What to count: the history's draws, oldest first, with their day offsets, and the draws
// [span.begin, span.end) of them counted. A ticket's first day and its bought draws are counted
// in the whole history.
struct LedgerRequest {
  std::span<const data::Draw> draws;
  std::span<const int> days;
  std::span<const data::Bonus> bonus = {};  // of each draw, for a pay table whose rows need one
  data::DrawRange span;
  const Ledger* ledger = nullptr;
  const check::PayTable* pays = nullptr;  // none: no money won is known
  const data::Game* game = &data::BuiltInGame();
};

LedgerReport BuildLedgerReport(const LedgerRequest& request);

// The draws [begin, end) of the whole history that `ticket` was bought for.
data::DrawRange BoughtDraws(const LedgerTicket& ticket, std::span<const int> days);

// Why the pay table cannot price a ticket of the ledger, or an empty text.
std::string UnpricedTicket(const Ledger& ledger, const check::PayTable& pays);

}  // namespace tickets
