#pragma once

#include <array>

#include "data/draw_store.h"
#include "model/chart_bars.h"

namespace model {

// The overdue rating of every number over the five bands of the recent window.
struct OverdueAnalysis {
  int pool = 0;                     // the game's numbers, 1..pool
  data::ByNumber<double> scores{};  // index 1..pool, after the shift that makes the smallest 0
  double lo = 0.0;                  // min(0, smallest score before the shift)
  double hi = 0.0;                  // largest score after the shift
  int scale = 0;                    // pixels per score unit; 0 when all scores are equal
  // Bar heights in pixels, multiples of 4 up to 328; every bar with a height has a guide.
  ChartBars bars;
};

// How many draws of each of the five bands hold each number: band p (1..5) at index p - 1,
// number n at index n. The bands cut 182 consecutive draws as the recent window's records.
using OverdueBandCounts = std::array<data::ByNumber<int>, 5>;

// How many draws each band holds, band p (1..5) at index p - 1.
using OverdueBandDraws = std::array<int, 5>;

// Every band full, as in any 182 consecutive draws: 91, 49, 21, 14 and 7.
inline constexpr OverdueBandDraws kFullOverdueBands = {91, 49, 21, 14, 7};

// The band counts of the recent window.
OverdueBandCounts CountOverdueBands(const data::DrawStore& store);

// The draws each band of the recent window holds: all of them from 182 draws on; in a shorter
// history the older bands hold fewer or none.
OverdueBandDraws OverdueBandDrawsOf(const data::DrawStore& store);

// Rates the numbers of any 182 consecutive draws from their band counts, exactly as the screen
// rates the recent window. A band holding fewer draws than its length is weighed over the draws
// it holds (its divisor shrinks in proportion) and a band holding none adds nothing. A number is
// expected in the game's share of the draws (the built-in game's as the ratings were defined).
// When all the pool's scores are equal every bar has height 0.
OverdueAnalysis RateOverdue(const OverdueBandCounts& counts, const data::Game& game,
                            const OverdueBandDraws& band_draws = kFullOverdueBands);

// Scores the recent window: RateOverdue of its band counts over the draws its bands hold.
OverdueAnalysis AnalyzeOverdue(const data::DrawStore& store);

}  // namespace model
