#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/draw.h"

namespace report {

// The ratings the screens invite a user to pick by.
enum class Rating { kHot, kCold, kOverdue };

std::string_view RatingName(Rating rating);  // "hot", "cold", "overdue"

// How the K numbers picked by one rating from the 182 draws before each draw did in that draw.
struct BacktestResult {
  Rating rating = Rating::kHot;
  int picks = 0;
  int draws = 0;  // draws tested; 0 when the history holds no draw after the first 182
  double mean_hits = 0.0;
  double expected_hits = 0.0;  // K·drawn/pool, what random picks average
  // The 95 % interval of the mean hits, and the two-sided chance of a mean at least this far
  // from random picks' (normal approximation with the hypergeometric variance of one draw).
  double low = 0.0;
  double high = 0.0;
  double p_value = 1.0;
  std::vector<std::int64_t> draws_by_hits;  // the draws tested that hit 0, 1, ..., picks
};

// Picks allowed: random picks of the whole pool would always hit every number drawn, leaving
// nothing to test, so at most the pool less one.
inline constexpr int kMinPicks = 1;

// Tests hot (highest counts), cold (lowest counts) and overdue (highest overdue rating) picks of
// `picks` numbers, ties going to the lower number, on every draw after the first 182.
std::vector<BacktestResult> RunBacktest(std::span<const data::Draw> draws, const data::Game& game,
                                        int picks);

}  // namespace report
