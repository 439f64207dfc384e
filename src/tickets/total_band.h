#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "check/pay_table.h"
#include "data/game.h"

namespace tickets {

// One ticket's part in the draws: its numbers, played at `stake` a draw on the draws
// [begin, end) of the history.
struct TicketPlay {
  std::vector<int> numbers;
  double stake = 1.0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// How the band was found.
enum class BandMethod {
  kExact,      // the exact law of the sum
  kSimulated,  // from simulated fair draws, as the counts below say
};

// The 95 % band of what all the tickets win together in fair draws, from the 2.5 % to the
// 97.5 % point of the law of the sum.
struct TotalBand {
  double low = 0.0;
  double high = 0.0;
  BandMethod method = BandMethod::kExact;
  // Fair draws simulated for the law of one draw of each set of tickets too many for its exact
  // law, the rest exact; or, when the exact law of the whole sum would take too long, sums of
  // the whole ledger's draws simulated.
  int simulated_draws = 0;
  int simulated_totals = 0;
  double error = 0.0;  // the standard error of the band's ends, when simulated
};

// Tickets that play the same draw are not independent (the 20 numbers drawn are shared), so the
// law is built draw by draw: the law of one draw's total payout over the tickets playing it,
// exact over the cells of numbers the tickets share when those are few enough, else from
// simulated fair draws; then the draws, independent of each other, summed: exactly
// (check::ExactBandOfPayoutSum), or when that is out of reach, by simulating the sum. Payouts
// are taken to the hundredth.
TotalBand BandOfTotalWinnings(const check::PayTable& pays, std::span<const TicketPlay> plays,
                              const data::Game& game = data::BuiltInGame());

}  // namespace tickets
