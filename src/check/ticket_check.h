#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "check/band_cache.h"
#include "check/run_chance.h"
#include "check/ticket.h"
#include "check/winnings_band.h"
#include "data/draw_span.h"
#include "model/binomial_band.h"

namespace check {

// Stands for no day where a day is asked for: a day offset may be negative, before the shipped
// history's first day.
inline constexpr int kNoDay = std::numeric_limits<int>::min();

// A 70-number set as two words, for counting catches by bit counts.
struct NumberMask {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};
NumberMask MaskOf(std::span<const int> numbers);

// The history's draws, oldest first, with the day offset of each, and the span checked.
struct CheckedDraws {
  data::Game game = data::BuiltInGame();
  std::span<const std::uint64_t> low_masks;   // numbers 1..64 of each draw, bit n − 1
  std::span<const std::uint64_t> high_masks;  // numbers 65..pool, bit n − 65
  // The bonus numbers of each draw, for a pay table whose rows need one; empty otherwise.
  std::span<const NumberMask> bonus_masks = {};
  std::span<const int> days;
  data::DrawRange span;
};

// The longest run of draws that caught fewer than `hits` numbers, and the chance that fair
// draws give one at least this long over the same draws.
struct CatchDrought {
  int hits = 0;
  int longest = 0;
  int last_day = kNoDay;  // the day of the run's last draw
  double chance = 1.0;
};

// One of the draws that caught the most numbers.
struct BestDraw {
  int day = 0;
  int catches = 0;
};

// What one ticket's money came to under a pay table.
struct TicketMoney {
  double stake = 1.0;  // a draw
  double staked = 0.0;
  double won = 0.0;
  double expected_won = 0.0;  // what fair draws give on average
  WinningsBand band;          // of the won
  // The won after each of a few draws spread over the span, for drawing the net over time.
  std::vector<std::pair<int, double>> path;  // (draws so far, won so far)
};

// What one ticket caught, against what fair draws give.
struct TicketCheck {
  data::Game game = data::BuiltInGame();
  Ticket ticket;
  int draws = 0;  // checked
  int first_day = kNoDay;
  int last_day = kNoDay;
  std::vector<int> catches;      // draws that caught 0, 1, ..., spots numbers
  std::vector<double> expected;  // what fair draws give for each
  double p_value = 1.0;          // chi-square test of the catches against the law
  double mean = 0.0;             // catches a draw
  double expected_mean = 0.0;    // spots·2/7
  double mean_p_value = 1.0;     // two-sided, of a mean this far from the expected one
  // The chance of either test coming out so low, both counted: min(1, 2·the lower p-value).
  double chance = 1.0;
  bool flagged = false;  // that chance below the ticket's level
  // The headline: draws that caught `at_least` or more, the least catch a third of fair draws
  // or fewer reach, against what chance gives and its 95 % band.
  int at_least = 1;
  int reached = 0;
  double reached_expected = 0.0;
  model::CountBand reached_band;
  std::vector<CatchDrought> droughts;  // for at least 1, ..., spots catches
  std::vector<BestDraw> best;          // the last draws with the most catches, newest first
  std::optional<TicketMoney> money;    // with a pay table
};

inline constexpr int kBestDrawsShown = 5;

// A ticket is flagged when its chance is below this: one fair ticket in 40.
inline constexpr double kTicketLevel = 0.025;

// Checks `ticket` on the draws of the span it plays: from its first day for its count of draws
// (counted in the whole history), or the span's draws, at `stake` a draw unless it names its own.
// `bands` and `runs` keep the figures already worked out, as tickets often share them.
TicketCheck CheckTicket(const Ticket& ticket, const CheckedDraws& draws, const PayTable* pays,
                        double stake, BandCache& bands, RunChances& runs);

}  // namespace check
