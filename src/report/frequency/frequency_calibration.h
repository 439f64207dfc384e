#pragma once

#include <span>

#include "data/game.h"

namespace report {

// Fair histories simulated for the chance of the frequency section's strongest finding.
inline constexpr int kFrequencyHistories = 10000;

// The chance that fair draws give, over the periods of `periods` draws (the last so many of one
// history, so each holds the shorter ones), a chi-square of a period's counts or a least likely
// number of a period at least as unlikely as `least`. Šidák's correction over the tests would
// overstate it, as the periods share their last draws and a period's two tests its counts; so it
// is counted on kFrequencyHistories seeded simulated fair histories (the counts of a stretch of
// more than 150 draws between two periods from their normal law, which keeps the levels measured
// on fair histories within 0.5 % of 5 %). Below what they can resolve it is Šidák's bound.
double ChanceOfStrongestFrequencyTest(std::span<const int> periods, const data::Game& game,
                                      double least);

}  // namespace report
