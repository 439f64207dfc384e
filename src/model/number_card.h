#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "data/draw.h"
#include "data/game.h"
#include "model/binomial_band.h"

namespace model {

// A count set against its 95 % band: inside it, or above or below.
enum class BandVerdict { kBelow, kInside, kAbove };
BandVerdict JudgeCount(std::int64_t count, const CountBand& band);

// The number's count in its last `draws` draws, against chance's band.
struct CardPeriod {
  int draws = 0;
  int count = 0;
  CountBand band;
  BandVerdict verdict = BandVerdict::kInside;
};

struct CardCompanion {
  int number = 0;
  int count = 0;  // draws of the span holding both numbers
  // What fair draws give the pair, given the two numbers' own counts in the span.
  CountBand band;
  BandVerdict verdict = BandVerdict::kInside;
};

// The longest run of draws without the number, and the chance of one so long in so many fair
// draws.
struct LongestSkip {
  int draws = 0;
  std::optional<int> from_day;  // the first and the last draw it was out; none for a run of 0
  std::optional<int> to_day;
  double chance = 1.0;
};

// One number's own story over a span of draws, every figure beside what chance gives.
struct NumberCard {
  static constexpr std::array<int, 6> kPeriods = {7, 21, 42, 91, 182, 420};
  static constexpr int kTrendWindow = 182;  // the Regression screen's longest period
  static constexpr int kLastDays = 10;
  static constexpr int kCompanions = 5;

  int number = 0;
  int pool = 0;        // the game's numbers, 1..pool
  double share = 0.0;  // a number's chance in one draw
  int draws = 0;       // of the span
  int first_day = 0;
  int last_day = 0;
  int drawn = 0;                  // draws of the span holding the number
  std::vector<int> hits;          // their places in the span, 0 for its first draw, ascending
  std::optional<int> last_drawn;  // its day; none when the span never drew it
  int current_skip = 0;           // draws since then; all of the span's when it never came
  LongestSkip longest_skip;
  // Of the skips that ended in a draw of the number (the first counted from the span's start);
  // none when it never came.
  std::optional<double> mean_skip;
  double expected_mean_skip = 0.0;  // (1 - p)/p: 2.5 draws for 20 of 70
  std::optional<double> mean_skip_low;
  std::optional<double> mean_skip_high;
  // The last 7, 21, 42, 91, 182 and 420 draws the span holds in full, then the span itself.
  std::vector<CardPeriod> periods;
  std::vector<int> last_days;        // of its last 10 draws, the latest first
  std::vector<CardCompanion> most;   // drawn with it most, ties to the lower number
  std::vector<CardCompanion> least;  // and least
  // Of a pair's draws together in so many fair draws, whatever its numbers' counts; each
  // companion is judged by its own band, given the two numbers' counts.
  CountBand companion_band;
  int trend_draws = 0;  // the last 182 draws, or the span when shorter
  double slope = 0.0;   // change of the fitted chance per draw
  double p_value = 1.0;

  // The period the headline speaks of: the last 182 draws, or the whole span when shorter.
  const CardPeriod& HeadlinePeriod() const;
};

// The card of `number` (1..pool) over `draws` of `game` (oldest first), drawn on `days` (day
// offsets, one a draw). `draws` holds at least one draw.
NumberCard BuildNumberCard(const data::Game& game, std::span<const data::Draw> draws,
                           std::span<const int> days, int number);

}  // namespace model
