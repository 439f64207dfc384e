#pragma once

#include <string>
#include <vector>

#include "data/game.h"

namespace check {

// A ticket holds 1 to 10 distinct numbers of the game's pool, its spots, and no more than the
// game draws.
inline constexpr int kMinSpots = 1;
inline constexpr int kMaxSpots = 10;
int MaxSpots(const data::Game& game);

// The chance that a fair draw of the game (drawn of pool) catches `hits` of a ticket's `spots`
// numbers: C(spots, hits)·C(pool − spots, drawn − hits) / C(pool, drawn), the hypergeometric law.
double CatchChance(const data::Game& game, int spots, int hits);

// The chance that a fair draw catches `hits` of a ticket's `spots` numbers and that a bonus
// number of the draw is among the other spots − hits: CatchChance times 1 − C(left − (spots −
// hits), bonus) / C(left, bonus), the bonus numbers being drawn from the left = pool − drawn
// numbers the draw leaves. 0 for a game that draws no bonus number from its pool.
double BonusCatchChance(const data::Game& game, int spots, int hits);

// The chances of 0, 1, ..., `spots` catches.
std::vector<double> CatchLaw(const data::Game& game, int spots);

// The chance of at least `hits` catches.
double ChanceOfAtLeast(const data::Game& game, int spots, int hits);

// The mean catch of a ticket, spots·drawn/pool.
double MeanCatch(const data::Game& game, int spots);
double CatchVariance(const data::Game& game, int spots);

// A chance with at least three significant digits and six decimals: "0.078675",
// "0.000000466".
std::string ChanceDigits(double chance);

// "1 in 2,147,181": the chance as the number of draws it takes on average.
std::string OneInText(double chance);

}  // namespace check
