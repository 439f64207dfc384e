#pragma once

#include <vector>

#include "data/game.h"
#include "model/binomial_band.h"

namespace model {

// The 95 % band of the draws holding two given numbers, of `draws` draws of `game` in which the
// first was drawn `count_a` times and the second `count_b` times: in a draw holding the first,
// the second is one of drawn - 1 of the other pool - 1, else one of drawn of them, so the draws
// holding both follow Fisher's noncentral hypergeometric law with the odds of those two chances.
// Its 2.5 % and 97.5 % quantiles, as the binomial band takes them.
// The weights of that law's counts, from max(0, count_a + count_b - draws) to
// min(count_a, count_b), relative to the first (scaled down where they grow large), for the odds
// given: the band and the report's tail chance both read them.
std::vector<double> PairCountWeights(int draws, int count_a, int count_b, double odds);

CountBand PairBandGivenCounts(const data::Game& game, int draws, int count_a, int count_b);

}  // namespace model
