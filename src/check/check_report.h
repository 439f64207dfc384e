#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "check/pay_table.h"
#include "check/ticket.h"
#include "check/ticket_check.h"
#include "data/draw.h"
#include "data/draw_span.h"

namespace check {

// One line of the odds table: the chance of `hits` catches on a ticket of `spots` numbers.
struct OddsRow {
  int spots = 0;
  int hits = 0;
  double probability = 0.0;
  // A row of the pay table's bonus: the chance of `hits` catches with a bonus number caught too.
  bool bonus = false;
};

// What one unit staked on a ticket of `spots` numbers returns on average.
struct SpotReturn {
  int spots = 0;
  double per_unit = 0.0;
};

// What to check: the history's draws, oldest first, with their day offsets, and the span of them
// asked for. A ticket's own first day and count of draws are counted in the whole history, and
// only its draws within the span are checked.
struct CheckRequest {
  data::Game game = data::BuiltInGame();
  std::span<const data::Draw> draws;
  std::span<const int> days;
  std::span<const data::Bonus> bonus = {};  // of each draw, for a game that draws them
  std::optional<data::DrawRange> span;      // every draw when none
  std::vector<Ticket> tickets;
  std::optional<PayTable> pays;
  double stake = 1.0;  // a draw, for tickets that name none
};

// The tickets judged together: the least likely of m fair tickets is flagged alone far more
// often than one ticket, so its chance is also counted over all of them.
struct AcrossTickets {
  std::size_t least = 0;  // index of the ticket of the lowest chance
  double chance = 1.0;    // 1 - (1 - its chance)^tickets
  bool flagged = false;   // below the ticket's level
};

// Everything the check shows.
struct CheckReport {
  data::Game game = data::BuiltInGame();
  int draws = 0;
  int first_day = kNoDay;
  int last_day = kNoDay;
  std::vector<OddsRow> odds;        // every spot count 1..MaxSpots
  std::vector<SpotReturn> returns;  // the spot counts the pay table names
  std::vector<TicketCheck> tickets;
  std::optional<AcrossTickets> across;  // for two tickets or more
  std::optional<PayTable> pays;
};

// Why the pay table cannot price the tickets (it names no payout for one's spot count), or an
// empty text.
std::string UnpricedTicket(const std::vector<Ticket>& tickets, const PayTable& pays);

CheckReport BuildCheckReport(const CheckRequest& request);

}  // namespace check
